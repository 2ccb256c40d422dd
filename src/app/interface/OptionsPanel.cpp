/*
 * Builds the slide-in options panel as a tree of widgets and connects its controls to the
 * components behind them. BuildOptionsPanel makes the canvas and the panel, then has BuildUserPage
 * fill a scrolling page. There one UserSetting_Main is created first and handed to the helpers,
 * which store controls in it, while the sliders that go through Bind get a setting component of
 * their own. Buttons keep a reference to PanelOptions, so that component has to exist before the
 * pages are built.
 */
#include "app/interface/OptionsPanel.h"

#include "app/developer/DeveloperSettingsPage.h"
#include "app/kit/Dialogs.h"
#include "designfiles/sharing/NativeSharingTrophyAsOBJ.h"
#include "ui/panels/PanelOptions.h"
#include "ui/popups/DialogPopupController.h"
#include "ui/settings/UserSetting_Main.h"
#include "ui/settings/UserSettings.h"
#include "ui/widgets/ButtonOpenPrivacyPolicy.h"
#include "ui/widgets/UIShowDeveloperInfo.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Tarvanic::Orivale::UI;
using namespace Tarvanic::Orivale::UI::UserSettings;
using Tarvanic::Orivale::IO::NativeSharingTrophyAsOBJ;

namespace {

constexpr float kWidth = 400;
/// More than any screen: for what must reach its edges from a panel that slides.
constexpr float kFar = 4000;

// Adds the setting to the slider's own object and lets changes of the slider call its setter.
// `Setting` is deduced from the member pointer, so it is the class that declares the setter:
// naming one inherited from a base would add the base instead.
template <class Setting, class... Row>
void Bind(const LabelledSlider& row, void (Setting::*setter)(float), const Row&... setting) {
    auto& component = row.slider.Object().AddComponent<Setting>(setting...);
    component.m_SliderTextValue = row.value;
    row.slider.ValueChanged.Subscribe(component, setter);
}

// For settings that differ only by their table row, such as Rows::Magnify. The member pointer
// passed here selects the template above, so this does not call itself.
void Bind(const LabelledSlider& row, const UserSettingRow& setting) {
    Bind(row, &UserSetting::SetValue, setting);
}

void AddSection(Widget page, std::string title) {
    const Control<Label> label = Text(page, std::move(title), TextStyle::Caption);
    // With the text at the bottom of its 30 units, the spare height falls above it and parts it
    // from the section before.
    label.Height(30);
    label->m_Color = Theme::kAccent;
    label->m_VerticalAlign = VerticalAlign::Bottom;
}

void AddSliders(Widget page, UserSetting_Main& main) {
    AddSection(page, "Building");
    const LabelledSlider snap = SettingRow(page, "Snap to grid", 0, 1, true);
    main.m_SnapToGridSlider = snap.slider;
    main.m_SnapToGridTextValue = snap.value;
    snap.slider.ValueChanged.Subscribe(main, &UserSetting_Main::SetSnapToGridSetting);
    const LabelledSlider focus = SettingRow(page, "Follow new shapes", 0, 1, true);
    main.m_AutoFocusSlider = focus.slider;
    main.m_AutoFocusTextValue = focus.value;
    focus.slider.ValueChanged.Subscribe(main, &UserSetting_Main::SetAutoFocusSetting);
    Bind(SettingRow(page, "Magnify", 0, 1, true), Rows::Magnify);
    Bind(SettingRow(page, "Hold buttons as toggles", 0, 1, true), Rows::HoldButtonsAsToggles);

    AddSection(page, "Picture");
    Bind(SettingRow(page, "Background", 0, 2, true), &UserSetting_BackgroundColor::SetBackgroundColor);
    Bind(SettingRow(page, "Material quality", 0, 1, true), &UserSetting_ShaderQuality::SetShaderQuality);
    Bind(SettingRow(page, "Pixel size", 1, 2), &UserSetting_ResolutionScale::SetResolutionScale);

    AddSection(page, "Interface");
    Bind(SettingRow(page, "Larger controls", 0, 1, true), &UserSetting_OversizeUI::SetUseCompactInterface);
    const LabelledSlider border = SettingRow(page, "Side margins", 0, 0.1F);
    Bind(border, &UserSetting_UISafeBorder::SetUiSafeBorder);
    // This is the whole row, not the slider alone as with the two sliders stored above.
    main.m_SliderSafeAreaBounds = border.row.Object();
}

// Looks up both components at the click, so they need not exist while the page is built, but must
// by then.
void ExportObj() {
    const bool isWritten = FindComponent<NativeSharingTrophyAsOBJ>()->ShareTrophyAsObjLocal();
    FindComponent<DialogPopupController>()->OpenDialogPopup(
        isWritten ? "Design exported" : "Unable to export design",
        isWritten ? "The OBJ mesh is in the ExportedOBJ folder of the app's data folder."
                  : "The design has no shapes yet, or the file could not be written.");
}

void AddButtons(Widget page, UserSetting_Main& main, PanelOptions& options) {
    constexpr ButtonStyle kStyle = ButtonStyle::Secondary;
    const Widget buttons = Box(page, "Buttons").Column(8, {.top = 14, .bottom = 8});
    main.m_ButtonOBJShareViaFileIO = PushButton(buttons, "file_download", "export as OBJ", kStyle, ExportObj).Object();
    main.m_ButtonOBJShareViaMail = PushButton(buttons, "mail", "mail as OBJ", kStyle, [] {
                                       FindComponent<NativeSharingTrophyAsOBJ>()->ShareTrophyAsObjViaMail();
                                   }).Object();

    const Widget row = Box(buttons, "Row").Row(8);
    auto& privacy = row.Add<ButtonOpenPrivacyPolicy>();
    // One compact sheet serves both of these fields; only the third gets a large one.
    privacy.m_PrivacyPolicyS169 = privacy.m_PrivacyPolicyM169 =
        TextSheet("Privacy policy", "privacy-policy", Form::Compact);
    privacy.m_PrivacyPolicyXL43 = TextSheet("Privacy policy", "privacy-policy", Form::Large);
    PushButton(row, "policy", "privacy policy", kStyle, [&privacy] { privacy.OpenPrivacyPolicy(); }).Grow(1.6F);
    PushButton(row, "logout", "quit", kStyle, UserSetting_Main::QuitButton).Grow();

    // The button refers to `options`, which sits on the panel that contains this page.
    PushButton(buttons, "code", "developer settings", kStyle, [&options] {
        options.OpenDevSettings();
    }).Add<UIShowDeveloperInfo>();
}

SceneObject& BuildUserPage(Widget parent, PanelOptions& options) {
    const Widget page = ScrollColumn(parent, "User Settings", 0,
                                     {.left = Theme::kMargin, .right = Theme::kMargin, .bottom = Theme::kGap});
    // ScrollColumn gives the content that scrolls. Its parent is the view, which carries
    // UserSetting_Main and is what PanelOptions receives as the page.
    SceneObject& view = page.Frame().Parent()->Object();
    auto& main = view.AddComponent<UserSetting_Main>();
    AddSliders(page, main);
    AddButtons(page, main, options);
    // On one line, so that the page ends within a window of 800 pixels rather than half a line below it.
    const Widget facts = Box(page, "Facts").Row(Theme::kGap);
    const auto fact = [&facts]() -> Label& {
        Label& label = *Text(facts, "", TextStyle::Caption);
        label.m_Wrap = false;
        return label;
    };
    main.m_InfomationText = fact();
    // Takes up the space between the two facts, so that they stand at opposite ends of the line.
    Spacer(facts);
    main.m_BuildVersionText = fact();
    return view;
}

}  // namespace

RectTransform& BuildOptionsPanel(SceneObject& parent) {
    const Widget canvas = ScreenCanvas("Options Canvas", Theme::Order::kSidePanel);
    canvas.Object().Transform().SetParent(&parent.Transform());
    const Widget panel = Box(canvas, "Options Panel").Anchor({1, 0}, {1, 1});
    panel.Frame().SetPivot({1, 0.5F});
    // At rest the panel lies just outside the right edge: on a canvas 1000 units wide it spans
    // 1000 to 1400, and a slide of 400 to the left brings all of it into view.
    panel.Frame().SetOffsets({0, 0}, {kWidth, 0});
    auto& options = panel.Add<PanelOptions>();
    const auto close = [&options] { options.DisableThisPanel(); };

    const Widget content = Box(panel, "Options").Stretch();
    // Reaches 4000 units past the panel on every side, so a click beside the panel closes it. It
    // is added before the background and the column, so that they lie over it.
    OnClick(Box(content, "Outside").Stretch(-kFar), close);
    // Runs on far beyond the panel's right side, so that no gap opens there if the slide carries
    // the panel too far left.
    Box(content, "Background").Stretch({.right = -kFar}).Fill(Theme::kPanel);
    const Widget column = Box(content, "Column").Stretch().Column(0);
    Divider(column);
    TitleBar(Box(column, "Heading").Column(0, {.left = Theme::kMargin, .right = Theme::kGap, .top = 8}), "Options",
             close);

    options.m_PanelOptionsRef = content.Object();
    options.m_ScrollRectUserSettings = BuildUserPage(column, options);
    options.m_ScrollRectDevSettings = BuildDeveloperSettingsPage(column, options);
    // Only the content is switched off. The panel itself stays active, and with it PanelOptions,
    // which holds the content to show.
    content.Object().SetActive(false);
    return panel.Frame();
}

}  // namespace Orivale::App
