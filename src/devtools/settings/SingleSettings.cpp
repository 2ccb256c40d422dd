#include "devtools/settings/SingleSettings.h"

#include "editor/finish/AtomMaterialManager.h"
#include "engine/render/ImageEffectLogging.h"
#include "engine/scene/Scene.h"
#include "foundation/text/EnumNames.h"
#include "presentation/stage/EnvironmentManager.h"
#include "settings/device/ManagerDisplay.h"
#include "settings/device/ProjectCapabilities.h"
#include "ui/layout/LayoutController.h"

namespace Tarvanic::Orivale::UI::DevSettings {
namespace {

template <class Enum>
std::vector<std::string> NamesOf(Enum Settings::* /*field*/) {
    const auto names = TarvanicStudios::Core::EnumNames<Enum>();
    return {names.begin(), names.end()};
}

}  // namespace

DevSetting_DevicePerformanceRating::DevSetting_DevicePerformanceRating() {
    AddChoice("customDevicePerformanceRating", "Rating", &Settings::CustomDeviceRating,
              NamesOf(&Settings::CustomDeviceRating), ProjectCapabilities::SetDeviceSpecificSettings);
}

DevSetting_DeviceResolution::DevSetting_DeviceResolution() {
    using namespace TarvanicStudios::Managers::ManagerDisplay;
    const auto set = [](float value) {
        Current().ScreenFormat = static_cast<int>(value > 0.5F ? eScreenSizeFormat::Native : eScreenSizeFormat::Half);
        ForceScreenResolution();
    };
    Add({.property = "displayResolutionSetting",
         .title = "Native resolution",
         .get = [] { return Current().ScreenFormat == static_cast<int>(eScreenSizeFormat::Native); },
         .set = set});
}

DevSetting_DeviceSizeOverride::DevSetting_DeviceSizeOverride() {
    AddChoice("devicePhysicalSizeOverride", "Size", &Settings::User_ForceDeviceSize,
              NamesOf(&Settings::User_ForceDeviceSize), [] {
                  ProjectCapabilities::CalculatedDeviceSizeProperties();
                  if (auto* layout = Kiln::FindComponent<Layout::LayoutController>()) {
                      layout->ConfigureCanvases(Current().DeviceUseCompactInterface, Current().DevicePhysicalSizeDef);
                      layout->ConfigureCanvasesButtonText();
                  }
              });
}

DevSetting_EnvironmentQuality::DevSetting_EnvironmentQuality() {
    AddChoice("environmentQuality", "Environment", &Settings::EnvironmentQuality, {"HD", "SD", "SDC"}, [] {
        if (auto* environments = Kiln::FindComponent<EnvironmentManager>()) environments->ApplyEnvironment();
    });
}

DevSetting_MaterialType::DevSetting_MaterialType() {
    AddChoice("activeMaterialType", "Material", &Settings::ActiveMaterialType, NamesOf(&Settings::ActiveMaterialType));
}

DevSetting_TextureResourceFormat::DevSetting_TextureResourceFormat() {
    AddChoice("textureResourceFormat", "Textures", &Settings::TextureResourceFormatTest,
              {"MR RGB / NM RGB", "MR DXT / NM DXT", "MR DXT / NM RGB", "MR RGB / NM DXT"}, [] {
                  using TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;
                  if (auto* finishes = Kiln::FindComponent<AtomMaterialManager>()) finishes->SetMetalMaterialTextures();
              });
}

DevSetting_MipmapThumbnails::DevSetting_MipmapThumbnails() {
    AddSwitch("mipmapThumbnailSetting", "Mip-mapped thumbnails", &Settings::ThumbnailHasMipmaps);
}

DevSetting_OptimizedBlurControl::DevSetting_OptimizedBlurControl() {
    AddSwitch("enableOptimisedBlurSetting", "Blur behind panels", &Settings::User_EnableBlurForPopups);
}

DevSetting_UnloadAssetsBetweenScenes::DevSetting_UnloadAssetsBetweenScenes() {
    AddSwitch("unloadAssetsByScene", "Unload unused assets", &Settings::UnloadUnusedAssts);
}

DevSetting_EnableEffectLogging::DevSetting_EnableEffectLogging() {
    Add({.property = "enableEffectLogging",
         .title = "Log image effects",
         .get = [] { return *Kiln::ImageEffectLogging::m_EnableEffectLogging; },
         .set = [](float value) { *Kiln::ImageEffectLogging::m_EnableEffectLogging = value > 0.5F; }});
}

void DevSetting_EnableEffectLogging::EnableImageEffectFrameDebug() {
    *Kiln::ImageEffectLogging::m_EnableLoggingForNextFrame = true;
}

DevSetting_ShowMaterialBlueprint::DevSetting_ShowMaterialBlueprint() {
    const auto set = [this](float value) {
        m_EnableMaterialExamples = value;
        if (m_MaterialBlueprint) m_MaterialBlueprint->SetActive(value > 0.5F);
    };
    Add({.property = "enableMaterialExamples",
         .title = "Finish samples",
         .get = [this] { return m_EnableMaterialExamples; },
         .set = set});
}

}  // namespace Tarvanic::Orivale::UI::DevSettings
