/*
 * Checks how the app adapts its settings to the device it runs on, and how the quality indices and
 * the interaction time-out behave. Each device test gives TestApp invented memory or screen
 * figures, runs the profile code and reads the outcome from the shared CustomSettings. The
 * time-out is tested by moving the platform's clock by hand, so no real time passes.
 */
#include <gmock/gmock.h>

#include "app/startup/Services.h"
#include "engine/render/QualitySettings.h"
#include "foundation/time/TimeEx.h"
#include "settings/CustomSettings.h"
#include "settings/device/ManagerGraphicsQuality.h"
#include "settings/device/ProjectCapabilities.h"
#include "settings/shell/ApplicationInteractionMonitor.h"
#include "support/TestApp.h"

namespace {

using namespace Tarvanic::Orivale::ProjectCapabilities;
using namespace TarvanicStudios::Features::ApplicationSettings;
using Kiln::Device;
using Kiln::PlatformKind;
namespace Monitor = TarvanicStudios::Features::ApplicationUtilities::ApplicationInteractionMonitor;

TEST(DeviceProfile, TiersChangeAtTheirMemoryBoundaries) {
    struct Case {
        int system, graphics, shapeCap;
        PlatformKind kind = PlatformKind::IPhonePlayer;
    };
    // The rows sit on both sides of each limit. On the iPhone a cap above 1536 takes 520 of system
    // and 130 of graphics memory, and 4096 takes 1032 and 256; the smaller of the two decides, so
    // 1032 with 255 stays at 2048. Android gets 2048 even with ample memory.
    const Case cases[] = {{519, 512, 1536},
                          {520, 129, 1536},
                          {520, 130, 2048},
                          {1031, 512, 2048},
                          {1032, 255, 2048},
                          {1032, 256, 4096},
                          {8192, 2048, 2048, PlatformKind::AndroidPlayer}};
    for (const Case& c : cases) {
        const TestApp app{{.kind = c.kind, .systemMemoryMegabytes = c.system, .graphicsMemoryMegabytes = c.graphics}};
        SetDeviceSpecificSettings();
        EXPECT_EQ(CustomSettings::Settings().CapMaxNumberOfPrimitives, c.shapeCap) << c.system << " " << c.graphics;
    }
}

TEST(DeviceProfile, SizeClassesChangeAtThreeAndFiveInches) {
    // A boundary belongs to the larger class: 3 is already Medium40 and 5 already Large. Both
    // classes below 5 use the compact interface.
    const std::pair<float, std::string> cases[] = {
        {2.99F, "SmallTwoColumn"}, {3, "Medium40"}, {4.99F, "Medium40"}, {5, "Large"}};
    for (const auto& [inches, scene] : cases) {
        const TestApp app{{.screenHeightInches = inches}, {800, 480}};
        CalculatedDeviceSizeProperties();
        EXPECT_EQ(GetPhysicalDeviceGallerySceneName(), "GalleryCached_Device" + scene);
        EXPECT_EQ(CustomSettings::Settings().DeviceUseCompactInterface, scene != "Large");
    }
}

TEST(DeviceProfile, TheUsersChoicesComeBeforeTheDevices) {
    TestApp app{Device::Phone()};
    app.BuildScene(Orivale::App::BuildServices);
    CustomSettingsAsset& settings = CustomSettings::Settings();
    EXPECT_TRUE(settings.DeviceIsPhysciallySmall);
    // The value is the 1/30 of a single frame, not a rate of 30.
    EXPECT_FLOAT_EQ(TarvanicStudios::Core::Utilities::TimeEx::MaxFramerate(), 1.0F / 30);

    // These fields take effect only when the services are built again below. The reference stays
    // in use across both scenes, so the choices are still set when the second one is built.
    settings.User_ForceDeviceSize = ePhysicalSizeDef::SmallColumn;
    settings.User_InteractionQuality = eInteractionQuality::Low;
    settings.User_HBAORefreshMode = IFXRefreshMode::Never;
    settings.WatchConstruction = true;
    app.BuildScene(Orivale::App::BuildServices);
    EXPECT_FALSE(settings.DeviceIsPhysciallySmall);
    EXPECT_EQ(settings.CapInteractionQuality, eInteractionQuality::Low);
    // The user chose Never, yet WatchConstruction wins. The order is replay first, then user, then
    // device.
    EXPECT_EQ(settings.CapIFXHBAORefreshMode, IFXRefreshMode::Always) << "a replay overrides even the user";
}

TEST(GraphicsQuality, IndicesAreLogarithmsAndOffIsZero) {
    using namespace TarvanicStudios::Managers::ManagerGraphicsQuality;
    const TestApp app;
    // Index n stands for 2 to the power n samples, so 3 gives 8. Index 0 is the exception, as the
    // power would give 1 where off needs 0, and reading 0 back must not go through a logarithm.
    for (const auto& [index, samples] : {std::pair{0, 0}, {1, 2}, {3, 8}}) {
        SetAntiAliasingIndex(index);
        EXPECT_EQ(Kiln::QualitySettings::Get().antiAliasing, samples);
        EXPECT_EQ(antiAliasingIndex(), index);
    }
    Kiln::QualitySettings::Get().shadowCascades = 0;
    EXPECT_EQ(shadowCascadesIndex(), 0);
}

TEST(InteractionMonitor, ReportsATimeOutOnceAndReopensTheGateInTheNextScene) {
    TestApp app;
    CustomSettings::Settings().EnableTimeOut = true;
    Monitor::RefershLastInteractionTime();
    // 29 after the last interaction is still in time, while the further 2 make 31 and exceed the
    // limit.
    app.Platform().m_Now += 29;
    EXPECT_FALSE(Monitor::HasMainTimedOut());
    app.Platform().m_Now += 2;
    // Asking twice must give the same answer while logging it once.
    EXPECT_TRUE(Monitor::HasMainTimedOut() && Monitor::HasMainTimedOut());
    EXPECT_EQ(app.CountLogged("HasMainTimedOut"), 1);

    Monitor::DisableUserInteraction();
    // The scene is built with nothing in it, so the gate is reopened by the scene change itself
    // and not by a service.
    app.BuildScene([] {});
    EXPECT_TRUE(Monitor::IsInteractionEnabled());
}

}  // namespace
