/*
 * Builds the six pages of the wizard, one method for each, all stretched over the same area. Page
 * lays out the common frame and adds the stage component, then the method fills the body and
 * footer and hands its controls to that stage. Button callbacks go straight to the stage or the
 * wizard, so the Page object can be dropped when the method returns. Small components watch the
 * scroll view, the check boxes and the preview from frame to frame where an event alone would not
 * do. The first page also gives the shared preview its image, and the last page shows a copy of
 * it.
 */
#include "app/submission/WizardPages.h"

#include "app/kit/Controls.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/render/RenderTexture.h"
#include "submission/wizard/TrophySubmissionProcess.h"
#include "submission/wizard/stages/RulesButtonControl.h"
#include "submission/wizard/stages/StageOptionalPhoto.h"
#include "submission/wizard/stages/StageOptionalText.h"
#include "submission/wizard/stages/StagePersonalDetails.h"
#include "submission/wizard/stages/StageRulesConditions.h"
#include "submission/wizard/stages/StageSubmit.h"
#include "submission/wizard/widgets/SectionDialogBlock.h"
#include "submission/wizard/widgets/SubmissionPreview.h"
#include "submission/wizard/widgets/SubmissionProgressBar.h"
#include "submission/wizard/widgets/UISubmissionBoggle.h"
#include "ui/widgets/DisplayInputCharacterCount.h"
#include "ui/widgets/OrivaleExternalLinks.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Theme;
using namespace Submission;

namespace {

// The description has its own limit, while the shorter one applies to the fields made by Answer:
// name, e-mail address and gender in the player's own words.
constexpr int kLongestDescription = 2000;
constexpr int kLongestAnswer = 254;
constexpr Padding kClearOfScrollBar{.right = 18};

bool IsCompact() {
    return CurrentForm() == Form::Compact;
}

/// A title, a body that takes the spare height, and a row of buttons.
template <class Stage>
struct Page {
    // Members are initialized in the order they are declared, and that is also the order of the
    // children in the column: title, body, footer. Reordering the declarations would rearrange the
    // page. The footer has a fixed height, and the body grows into what the title and footer
    // leave.
    Page(const WizardPages& pages, const std::string& title)
        : wizard(pages.wizard),
          column(Box(pages.area, title).Stretch().Column(IsCompact() ? 10 : 20, Padding::All(IsCompact() ? 16 : 36))),
          stage(column.Add<Stage>()),
          heading(Text(column, title, TextStyle::Title)),
          body(Box(column, "Body").GrowDown()),
          footer(Box(column, "Footer").Height(kControlHeight).Row()) {}

    // Footer items stand in the order they are added, so a page calls this before it adds anything
    // that belongs to the right of it. The callback binds to the wizard itself, not to this Page,
    // which is gone by the time of a click.
    Button& Back() const {
        return *PushButton(footer, "arrow_back", "back", ButtonStyle::Secondary,
                           [&wizard = wizard] { wizard.PreviousStage(); });
    }

    /// Approves the stage and goes on.
    Button& Forward(const std::string& label = "next") const {
        // The spacer pushes this button to the far end and leaves earlier ones at the start, so
        // this should be the last call on a footer.
        Spacer(footer);
        return *PushButton(footer, "arrow_forward", label, ButtonStyle::Primary, [&wizard = wizard, &stage = stage] {
            // Approval comes first, while this stage is still the current one. The other way
            // round, the wizard would be asked to move on before the stage had been approved.
            stage.ApproveTheStage();
            wizard.NextStage();
        });
    }

    /// Makes the body a row of cells that have its full height.
    Widget SideBySide() const {
        body.Row(IsCompact() ? kGap : kMargin).template Get<HorizontalLayoutGroup>().m_ExpandChildHeight = true;
        return body;
    }

    TrophySubmissionProcess& wizard;
    Widget column;
    Stage& stage;
    Widget heading;
    Widget body;
    Widget footer;
};

/// As large as fits its parent.
RawImage& FittedPicture(Widget parent, const std::string& name) {
    // The fitter takes its size from the parent, so the parent needs a size of its own and must
    // not be fitted to this picture.
    const Widget picture = Box(parent, name);
    picture.Add<AspectRatioFitter>().m_Mode = AspectRatioFitter::Mode::FitInParent;
    auto& image = picture.Add<RawImage>();
    image.m_CornerRadius = kControlRadius;
    return image;
}

RawImage& PreviewCell(Widget row) {
    // The weight is the cell's share of the row against its neighbour: 0.6 in the compact form
    // leaves more width for the text than 0.85 does.
    RawImage& image = FittedPicture(Box(row, "Preview Cell").Grow(IsCompact() ? 0.6F : 0.85F), "Preview");
    image.Frame().SetPivot({1, 1});
    return image;
}

/// Shows the design's preview in a second place.
class PreviewCopy final : public Component {
public:
    explicit PreviewCopy(SubmissionPreview& preview) : m_Preview(preview) {}

private:
    // Waits for the first frame, so the preview need not have its texture while the page is being
    // built. The texture is fetched once, and the component needs a RawImage on its own object,
    // which PreviewCell provides.
    void OnFirstFrame() override { GetComponent<RawImage>()->m_Texture = m_Preview->PreviewRenderTexture(); }

    Ref<SubmissionPreview> m_Preview;
};

/// A scroll view whose text fits never scrolls, yet its end has been seen.
class ReadToEndWatcher final : public Component {
public:
    ReadToEndWatcher(ScrollView& view, UI::Submission::RulesButtonControl& control)
        : m_View(view), m_Control(control) {}

private:
    void OnUpdate() override {
        // Brings the layout up to date first, so that the two heights compared below belong to the
        // current text and window size.
        Layout::ForceUpdate();
        // Content 300 high in a view of 400 fits, so the position is reported as zero, which
        // stands for the end of the text. Content 900 high does not fit, and the real scroll
        // position is passed on. Without this, a short text could never unlock the agreement.
        const bool fits = m_View->m_Content->Size().y <= m_View->Frame().Size().y;
        m_Control->ScrollPositionMonitor(fits ? Vector2{} : m_View->NormalizedPosition());
    }

    Ref<ScrollView> m_View;
    Ref<UI::Submission::RulesButtonControl> m_Control;
};

/// A form's control under its caption, sharing a row with others.
Widget Captioned(Widget row, const std::string& caption) {
    const Widget cell = Box(row, caption + " Cell").Grow().Column(4);
    // The compact form saves the caption's line. Answer and Choice also pass the caption to the
    // control itself, so it is not lost there.
    if (!IsCompact()) Text(cell, caption, TextStyle::Caption);
    return cell;
}

TextInput& Answer(Widget row, const std::string& caption, const std::string& placeholder) {
    TextInput& input = *TextField(Captioned(row, caption), caption, placeholder);
    input.m_Rules.maxLength = kLongestAnswer;
    return input;
}

// The list starts without options, so the stage that receives the dropdown has to supply them.
Dropdown& Choice(Widget row, const std::string& caption) {
    return *ChoiceList(Captioned(row, caption), caption, {});
}

Widget Notice(Widget parent, const std::string& name) {
    return Box(parent, name).Column(kGap, Padding::All(IsCompact() ? 14 : 20)).Paint(kBackground, kControlRadius);
}

/// Runs the toggle bar's fill or empty whenever it has come to rest on the other side from its toggle, so that quick
/// taps leave the two in step.
class BarFollowsToggle final : public Component {
public:
    BarFollowsToggle(Toggle& toggle, UISubmissionBoggle& bar) : m_Toggle(toggle), m_Bar(bar) {}

private:
    void OnUpdate() override {
        // The right anchor of the fill is its progress, from 0 for empty to 1 for full.
        const float fill = m_Bar->background->AnchorMax().x;
        // Anything between 0 and 1 counts as moving and is left alone. With the toggle on and the
        // fill at 0, the bar is run. If the toggle is switched off while the fill is at 0.4,
        // nothing happens until it reaches 1, and then it is run again to empty. The comparison is
        // exact, so the animation has to finish on exactly 0 or 1.
        if ((fill == 0 || fill == 1) && (fill == 1) != m_Toggle->IsOn()) m_Bar->BoggleAnimate();
    }

    Ref<Toggle> m_Toggle;
    Ref<UISubmissionBoggle> m_Bar;
};

/// A check box over a line that fills while it is ticked.
Toggle& Consent(Widget parent, const std::string& label) {
    Toggle& toggle = *CheckBox(parent, label);
    // Floating keeps the line from taking a place in the check box's own layout.
    const Widget line = Box(toggle.Object(), "Toggle Bar").Floating();
    line.Frame().SetAnchors({0, 0}, {1, 0});
    // Anchored along the bottom edge, 10 in from either side and 3 high, so a check box 300 wide
    // gets a line of 280. The radius of 1.5 below is half that height and rounds the ends.
    line.Frame().SetOffsets({10, 0}, {-10, 3});
    const Widget fill = Box(line, "Fill").Stretch().Paint(kAccent, 1.5F);
    auto& bar = line.Add<UISubmissionBoggle>();
    bar.background = fill.Frame();
    line.Add<BarFollowsToggle>(toggle, bar);
    return toggle;
}

/// The block's icon stands beside its text, as far from it as from the block's edge.
SceneObject& BuildTextBlock(Transform* parent) {
    constexpr float kIconSize = 26;
    const float padding = IsCompact() ? 14 : 20;
    const Widget block = Box(parent->Object(), "Text Block")
                             .Row(padding, Padding::All(padding), Alignment::kUpperLeft)
                             .Paint(kBackground, kControlRadius);
    auto& section = block.Add<SectionDialogBlock>();
    section.icon = *Glyph(block, "", kIconSize, kText);
    const Control<Label> label = Text(block, "");
    // The label takes the width that the icon leaves, so long messages wrap beside the icon.
    label.Grow();
    // The slots of this list match those of iconColors below: slot 4 pairs the error icon with the
    // danger colour, slot 7 the check mark with the success colour. Both lists have eight entries,
    // and a change to one must be made in the other.
    label->m_Format.Modify(
        [](TextFormat& format) { format.sprites = {"", "", "", "", "error", "", "", "check_circle"}; });
    section.iconColors = {kText, kText, kText, kText, kDanger, kText, kText, kSuccess};
    section.textContent = *label;
    return block.Object();
}

// Unlike the wizard's own canvas, this block is built under the parent it is given, so the caller
// decides where the bar appears.
SceneObject& BuildUploadBar(Transform* parent) {
    const Widget block = Notice(parent->Object(), "Upload Bar");
    auto& bar = block.Add<SubmissionProgressBar>();
    bar.m_LoadingBarTitle = *Text(block, "", TextStyle::Muted);
    bar.m_FillRectTransform = ProgressBar(block);
    return block.Object();
}

}  // namespace

StagePanelBase& WizardPages::Guidelines() const {
    // The first stage has nothing before it, so its footer gets no back button.
    const Page<StageGeneric> page{*this, "Enter the competition"};
    const Widget row = page.SideBySide();
    Text(ScrollColumn(row, "Guidelines", kGap, kClearOfScrollBar), AssetText("submission/guidelines"));
    // The one place where the preview is given its image, so the preview depends on this page
    // being built.
    preview.trophyPreviewImage = PreviewCell(row);
    page.Forward();
    return page.stage;
}

StagePanelBase& WizardPages::Rules() const {
    const Page<StageRulesConditions> page{*this, "Rules and conditions"};
    page.body.Paint(kBackground, kControlRadius);
    const Widget text = ScrollColumn(page.body, "Rules Text", kGap, Padding::All(20));
    Text(text, AssetText("submission/rules"));
    page.Back();
    Text(page.footer, "Read to the end to agree.", TextStyle::Muted);
    // The control sits on the agree button's own object, while the watcher that feeds it sits on
    // the body. The scroll view is found by going up from the text column, which lies inside it.
    auto& control = page.Forward("agree").Object().AddComponent<UI::Submission::RulesButtonControl>();
    page.body.Add<ReadToEndWatcher>(*text.Object().GetComponentInParent<ScrollView>(), control);
    return page.stage;
}

StageOptionalText& WizardPages::Description() const {
    const Page<StageOptionalText> page{*this, "Describe your design"};
    StageOptionalText& stage = page.stage;
    page.body.Column();
    Text(page.body, "This is optional. A few sentences help the judges to see your idea.", TextStyle::Muted);
    const Control<TextInput> field =
        TextField(page.body, "Description", "What inspired it? What does it stand for?", 2);
    field.GrowDown();
    field->m_Rules = {.maxLength = kLongestDescription, .multiLine = true};
    // The handler drops the text it is passed, because the stage holds the field itself through
    // optionalTextField.
    field->EditingEnded.Subscribe(stage, [&stage](const std::string&) { stage.TextEditingEnd(); });
    stage.optionalTextField = *field;
    // The counter shares the field's object, and its label comes after the field in the column, so
    // the count stands below the text. It is refreshed on each change, not just when editing ends.
    auto& count = field.Add<Tarvanic::Orivale::UI::DisplayInputCharacterCount>();
    count.textTarget = *Text(page.body, "", TextStyle::Caption);
    count.textTarget->m_Format.Modify([](TextFormat& format) { format.align = HorizontalAlign::Right; });
    field->ValueChanged.Subscribe(count, [&count](const std::string&) { count.RefreshCharacterCount(); });
    page.Back();
    PushButton(page.footer, "delete", "clear", ButtonStyle::Plain, [&stage] { stage.DeleteText(); });
    page.Forward();
    return stage;
}

StageOptionalPhoto& WizardPages::Photo() const {
    const Page<StageOptionalPhoto> page{*this, "Add a photo"};
    StageOptionalPhoto& stage = page.stage;
    const Widget row = page.SideBySide();
    const Widget frame = Box(row, "Photo Frame").Grow().Paint(kBackground, kControlRadius);
    const Widget empty = Box(frame, "No Photo").Stretch(kMargin).Column(kGap, {}, Alignment::kMiddleCenter);
    Glyph(empty, "add_photo_alternate", 56, kMuted);
    CenteredText(empty, "This is optional. Show a sketch, a model\nor whatever inspired you.", TextStyle::Muted);
    // The hint is made before the picture in the same frame, so a photo that is shown lies over
    // it. The stage receives both.
    stage.backgroundText = empty.Object();
    stage.optionalPhotoImage = FittedPicture(frame, "Photo");

    const Widget actions = Box(row, "Actions").Width(IsCompact() ? 132 : 160).Column();
    constexpr auto kStyle = ButtonStyle::Secondary;
    PushButton(actions, "photo_library", "album", kStyle, [&stage] { stage.PickImageFromAlbum(); });
    // Kept by the stage, unlike the album and remove buttons, so the stage can change it later.
    stage.openCameraButton =
        *PushButton(actions, "photo_camera", "camera", kStyle, [&stage] { stage.PickImageFromCamera(); });
    PushButton(actions, "delete", "remove", kStyle, [&stage] { stage.DeletePhoto(); });
    page.Back();
    page.Forward();
    return stage;
}

StagePersonalDetails& WizardPages::Details() const {
    const Page<StagePersonalDetails> page{*this, "About you"};
    StagePersonalDetails& stage = page.stage;
    const Widget form = ScrollColumn(page.body, "Form", IsCompact() ? 8 : 18);
    const Widget contact = Box(form, "Contact").Row();
    stage.nameInputField = Answer(contact, "First name", "Your first name");
    stage.emailInputField = Answer(contact, "E-mail address", "Your e-mail address");
    const Widget origin = Box(form, "Origin").Row();
    stage.dropdownAge = Choice(origin, "Age");
    stage.dropdownCountry = Choice(origin, "Country");
    // The country choices come as one text asset handed to the stage, not as options of the
    // dropdown.
    stage.countryText = AssetText("submission/countries");
    const Widget gender = Box(form, "Gender Row").Row();
    stage.dropdownGender = Choice(gender, "Gender (optional)");
    // The chosen index is dropped: the stage is told that the choice changed and has the dropdown
    // to look it up in.
    stage.dropdownGender->ValueChanged.Subscribe(stage, [&stage](int) { stage.CheckGenderDropdownOption(); });
    stage.genderSelfInputField = Answer(gender, "In your own words", "Describe your gender");
    const Widget consents = Box(form, "Consents").Column(0);
    stage.toggleAgeGroup1424 = Consent(consents, kAgeGroupConsent);
    stage.toggleDataRegulation = Consent(consents, kDataConsent);

    page.Back();
    PushButton(page.footer, "open_in_new", "privacy policy", ButtonStyle::Plain,
               Orivale3D::DesignStudio::OrivaleExternalLinks::OpenPrivacyPolicy);
    page.Forward();
    return stage;
}

StageSubmit& WizardPages::Submit() const {
    const Page<StageSubmit> page{*this, "Submit your design"};
    StageSubmit& stage = page.stage;
    const Widget row = page.SideBySide();
    const Widget content = ScrollColumn(row, "Status", kGap, kClearOfScrollBar);
    // The preview's own image is on the first page, so this cell gets a component that borrows its
    // texture.
    PreviewCell(row).Object().AddComponent<PreviewCopy>(preview);
    stage.contentTransform = content.Object().Transform();
    // These two are blueprints and not finished objects, so the stage can build as many blocks as
    // its status calls for, when it needs them.
    stage.sectionDialogBlueprint = BuildTextBlock;
    stage.loadingBarBlueprint = BuildUploadBar;

    const Widget ready = Notice(content, "Ready");
    Text(ready, "Everything is ready", TextStyle::Heading);
    Text(ready, "Your design will be saved, and sent to the judges with your details and these four views.");
    stage.stagesCompleteBlock = ready.Object();
    // Away from where "next" was, so that a double click on that cannot submit.
    stage.submitButton =
        *PushButton(content, "send", "submit design", ButtonStyle::Primary, [&stage] { stage.SubmitDesign(); });
    stage.navButtonLeft = page.Back();
    // Forward is not used on this page, so the spacer it would have added is placed by hand.
    Spacer(page.footer);
    // No stage follows this one, so the right-hand button closes the wizard where other pages go
    // on to the next stage.
    stage.navButtonRight = *PushButton(page.footer, "check", "done", ButtonStyle::Primary,
                                       [&wizard = wizard] { wizard.CloseSubmission(); });
    return stage;
}

}  // namespace Orivale::App
