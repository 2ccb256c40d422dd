/*
 * Shows the screen's figures and lets the user pick a listed mode, a scaled or custom size, and a
 * target frame rate. OnShow gathers the modes and builds the drop-down, OnHide destroys it, and
 * GUI_Content draws from what OnShow left behind. The full-screen flag, the custom size and the
 * frame rate live in the shared CustomSettings, which the widgets change in place.
 */
#include "devtools/panels/tools/DevPanel_Display.h"

#include "devtools/diagnostics/DisplayText.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/Application.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "foundation/text/Text.h"
#include "settings/CustomSettings.h"
#include "settings/device/ManagerDisplay.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using namespace IMGUIWidgets;
using ApplicationSettings::CustomSettings;
namespace ManagerDisplay = Managers::ManagerDisplay;
namespace Screen = Kiln::Screen;

// Density is measured against Android's baseline of 160 dots per inch, so a 480 dpi screen gives
// 3.
std::string AndroidMetrics() {
    const float density = Screen::Dpi() / 160;
    return fmt::format("Display: {} x {} DPI: {}\nDensity: {}   Scaled: {}\nDensity: {} x {}", Screen::Width(),
                       Screen::Height(), Kiln::RoundToInt(Screen::Dpi()), density, density, Screen::Dpi(),
                       Screen::Dpi());
}

// Halving, cutting off the fraction and doubling again always gives an even number, rounded
// towards zero. Half of 1366 is 683; half of that is 341.5, which is cut to 341 and gives 682.
int EvenShare(float share, int pixels) {
    return static_cast<int>(share * static_cast<float>(pixels) * 0.5F) * 2;
}

}  // namespace

void DevPanel_Display::OnShow() {
    // On other platforms the text keeps its initial "UnAssigned".
    if (Kiln::Device::Current().kind == Kiln::PlatformKind::AndroidPlayer) m_AndroidMetrics = AndroidMetrics();
    m_Resolutions = Screen::Resolutions();
    // Modes without a real size go before the captions are made, so that a caption's position is
    // also the position of its mode in m_Resolutions.
    std::erase_if(m_Resolutions, [](const Kiln::Resolution& mode) { return mode.width < 1 || mode.height < 1; });
    if (m_Resolutions.empty()) return;

    DropDownList::Elements captions;
    int current = 0;
    for (const Kiln::Resolution& resolution : m_Resolutions) {
        // The size before the push is the index that this mode's caption is about to get. The last
        // match wins, and without a match the first entry is selected.
        if (ManagerDisplay::DoesResolutionMatchScreen(resolution)) current = static_cast<int>(captions.size());
        captions.push_back(fmt::format("{} x {} @ {} Hz", resolution.width, resolution.height, resolution.refreshRate));
    }
    m_DDMResolutions = Object().AddComponent<IMGUIWidgets_DropDown>();
    m_DDMResolutions->Initialise("Resolutions", std::move(captions), current, 5, *WidgetStyles::m_DeveloperSkin);
}

// The reference is unset if OnShow found no usable mode and left before making the drop-down.
void DevPanel_Display::OnHide() {
    if (m_DDMResolutions) Kiln::Destroy(*m_DDMResolutions);
}

void DevPanel_Display::GUI_Content() {
    DrawFigures();
    SectionGap();
    // DrawResolutionChoice dereferences the drop-down, which exists only when there are modes.
    if (!m_Resolutions.empty()) DrawResolutionChoice();
    DrawCustomResolution();
    SectionGap();
    int& frameRate = CustomSettings::Settings().TargetFramerate;
    if (SliderBar("TargetFramerate", frameRate, 0, Screen::CurrentResolution().refreshRate)) {
        // Zero, the lower end of the slider, is stored and passed on as -1.
        if (frameRate == 0) frameRate = -1;
        Kiln::Application::SetTargetFrameRate(frameRate);
    }
    SectionGap();
    LabelInfo("Android Metric:", m_AndroidMetrics);
}

void DevPanel_Display::DrawFigures() {
    const auto describe = [](const Kiln::Resolution& mode) {
        return fmt::format("{} x {}  @ {} Hz", mode.width, mode.height, mode.refreshRate);
    };
    LabelInfo("Resolution Current",
              fmt::format("{}   [ {} dpi ]", describe(Screen::CurrentResolution()), Screen::Dpi()));
    LabelInfo("Resolution Native", describe(ManagerDisplay::NativeResolution()));
    LabelInfo("Resolution Screen", fmt::format("{} x {}", Screen::Width(), Screen::Height()));
    LabelInfo("Safe Area", DisplayText(Screen::SafeArea()));
}

void DevPanel_Display::DrawResolutionChoice() {
    bool& fullScreen = CustomSettings::Settings().EnableFullScreen;
    // Relies on the captions and the modes having the same order; at() throws if the returned
    // index is outside the list.
    const Kiln::Resolution& chosen = m_Resolutions.at(m_DDMResolutions->DrawDropDownPlaceHolder(ContentOrigin(), true));
    GridBool("Full Screen", fullScreen);
    // The drop-down and the toggle only prepare a choice; the screen changes on this click.
    if (ButtonOffset("Apply Resolution")) Screen::SetResolution(chosen.width, chosen.height, fullScreen);
    // The next row would take that click for a change of its own, and apply another resolution.
    Gui::CurrentPen().changed = false;
    SectionGap();
}

void DevPanel_Display::DrawCustomResolution() {
    static const std::array<std::string, 5> kScreenFormats{"Native", "1/2", "1/4", "1/8", "User"};
    auto& settings = CustomSettings::Settings();
    if (Grid("Screen Resolution", settings.ScreenFormat, kScreenFormats, 5)) ManagerDisplay::ForceScreenResolution();
    // Refills the custom size from the native one. At 0.25 a native 1920 x 1080 becomes 480 x 270.
    // In this method only a change of the format grid calls ForceScreenResolution.
    if (SliderBar("Screen Scalar", settings.ScreenScalar, 0.25F, 1)) {
        settings.UserScreenWidth = EvenShare(settings.ScreenScalar, ManagerDisplay::NativeResolution().width);
        settings.UserScreenHeight = EvenShare(settings.ScreenScalar, ManagerDisplay::NativeResolution().height);
    }
    std::string width = std::to_string(settings.UserScreenWidth);
    std::string height = std::to_string(settings.UserScreenHeight);
    // The entry edits text copies, and the settings take them over only when it reports a change.
    // Text that does not parse as a number is stored as 0.
    if (ScreenResolutionEntry("Custom Resolution", width, height)) {
        settings.UserScreenWidth = Core::Text::Parse<int>(width).value_or(0);
        settings.UserScreenHeight = Core::Text::Parse<int>(height).value_or(0);
    }
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
