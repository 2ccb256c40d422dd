/*
 * Builds the quick help overlay from constant tables of tips. QuickHelp returns a blueprint that,
 * when run, makes the sheet, one scrolling page for each entry of kPages and a button for each
 * page. The position in kPages ties these together: it is the page's index in m_HelpPanels, the
 * argument of SwitchPanel and the number that PanelSwitched reports to the buttons. Three sets of
 * metrics scale the same content to the size asked for.
 */
#include "app/interface/QuickHelp.h"

#include <array>
#include <span>

#include "app/kit/Dialogs.h"
#include "ui/gallery/NestedScrollRect.h"
#include "ui/popups/QuickStartHelp.h"

namespace Orivale::App {

using namespace Kiln;
using namespace Tarvanic::Orivale::UI;

namespace {

// Plain pointers to string literals, which let the tables be constexpr.
struct Tip {
    const char* icon;
    const char* title;
    const char* text;
};

// The array's size has to match its rows: a larger one would compile and leave tips with null
// texts.
constexpr std::array<Tip, 6> kBasics{{
    {"touch_app", "Place a shape", "Tap or click the ground, and a shape stands there."},
    {"layers", "Build on it", "Tap any face, and the next shape snaps to it."},
    {"category", "Vary it", "The side bar has sixteen shapes in five sizes, and five finishes."},
    {"undo", "Try things out", "Undo takes back a step. Your design saves itself."},
    {"photo_camera", "Show it off", "The photo studio stages your trophy, and replays how it was built."},
    {"emoji_events", "Enter it", "While the competition is open, submit a design of 30 shapes or more."},
}};

constexpr std::array<Tip, 6> kCamera{{
    {"360", "Orbit", "Drag with one finger, or with the left mouse button."},
    {"zoom_in", "Zoom", "Pinch with two fingers, or turn the mouse wheel."},
    {"open_with", "Pan", "Drag with three fingers, or hold Shift and drag with the mouse."},
    {"center_focus_strong", "Centre a shape", "Double tap or double click it."},
    {"saved_search", "Look closely", "Press and hold a shape to fly up to it."},
    {"videocam", "Change the drag", "The camera button makes a plain drag orbit, pan or zoom."},
}};

constexpr std::array<Tip, 10> kTools{{
    {"add_circle_outline", "Add", "Places the chosen shape."},
    {"remove_circle_outline", "Erase", "Removes one shape."},
    {"control_camera", "Anchor", "Moves it to a corner or an edge."},
    {"rotate_right", "Rotate", "Turns it by 15 degrees."},
    {"align_vertical_bottom", "Align", "Tilts it to its next direction."},
    {"restart_alt", "Reset", "Puts it back as it was placed."},
    {"flip", "Swap", "Makes a solid a frame, and back."},
    {"delete_sweep", "Erase chain", "Removes a shape and all on it."},
    {"content_copy", "Clone chain", "Copies a shape and all on it."},
    {"link", "Attach", "Places the copied chain."},
}};

// The title is both the button's text and the start of the page object's name, as in "basics
// page". The span only views its table, so the table has to outlive it.
struct Page {
    const char* title;
    std::span<const Tip> tips;
};
// The order here is the order of the buttons. A page added here gets its view and its button from
// the loops in QuickHelp.
constexpr std::array<Page, 3> kPages{{{"basics", kBasics}, {"camera", kCamera}, {"tools", kTools}}};

struct Metrics {
    Form form;
    // Side of the square behind the icon. Corner radius and icon follow from it: 48 gives a radius
    // of 13.44 and an icon of 26.88.
    float badge;
    float gap;
    // Size of the tip's text; its title is one larger.
    float textSize;
};
/// By `HelpSize`.
constexpr std::array<Metrics, 3> kMetrics{
    {{Form::Compact, 48, 14, 16}, {Form::Compact, 44, 12, 15}, {Form::Large, 60, 18, 17}}};

void AddTip(Widget row, const Tip& tip, const Metrics& metrics) {
    const Widget item = Box(row, tip.title).Grow().Row(metrics.gap);
    const Widget badge =
        Box(item, "Badge").Size(metrics.badge, metrics.badge).Paint(Theme::kRaised, metrics.badge * 0.28F);
    Glyph(badge, tip.icon, metrics.badge * 0.56F, Theme::kAccent);
    const Widget words = Box(item, "Words").Grow().Column(0);
    Text(words, tip.title, TextStyle::Heading)->SetFontSize(metrics.textSize + 1);
    Text(words, tip.text, TextStyle::Muted)->SetFontSize(metrics.textSize);
}

SceneObject& AddPage(Widget card, const Page& page, const Metrics& metrics) {
    auto& view = Box(card, std::string(page.title) + " page").GrowDown().Add<NestedScrollRect>();
    view.m_EnableTargetOverride = false;
    view.m_AutoHideScrollHandle = false;
    // A page of few tips spreads them out, and one of many draws them together so that a phone shows them whole.
    const bool isLarge = metrics.form == Form::Large;
    // For the smallest size, six tips get 14 * 1.9 = 26.6 between rows and the ten tools get 14 *
    // 0.5 = 7. The large form uses 18 * 2.6 = 46.8 and 18.
    const float gap = metrics.gap * (page.tips.size() > 6 ? (isLarge ? 1 : 0.5F) : isLarge ? 2.6F : 1.9F);
    const Widget content = ScrollContent(view, gap, {.right = Theme::kGap, .top = gap / 2, .bottom = 4});
    // Two tips to a row, so six make three rows and ten make five. A page needs an even number of
    // tips, because `subspan(first, 2)` requires two to be left.
    for (std::size_t first = 0; first < page.tips.size(); first += 2) {
        const Widget row = Box(content, "Row").Row(Theme::kMargin);
        for (const Tip& tip : page.tips.subspan(first, 2)) AddTip(row, tip, metrics);
    }
    return view.Object();
}

void AddPageButton(Widget row, QuickStartHelp& help, int index) {
    const Control<Button> button =
        PushButton(row, "", kPages[index].title, ButtonStyle::Plain, [&help, index] { help.SwitchPanel(index); });
    // Every button hears of each switch and compares the page shown with its own index, so the one
    // left behind loses its highlight without anyone tracking it. Button and index are copied,
    // since the callback outlives this function.
    help.PanelSwitched.Subscribe([button, index](int shown) {
        button->SetTints(Theme::Tints(shown == index ? Theme::kRaised : Colors::kClear));
        LabelOf(button).m_Color = shown == index ? Theme::kAccent : Theme::kMuted;
    });
}

}  // namespace

Blueprint QuickHelp(HelpSize size) {
    // The metrics are picked when QuickHelp is called and copied into the blueprint, which can
    // therefore run later. `at` throws for a value outside HelpSize. The transform passed in is
    // not used.
    return [metrics = kMetrics.at(static_cast<std::size_t>(size))](Transform*) -> SceneObject& {
        const Overlay overlay = SheetOverlay("Quick Help", metrics.form);
        // Only the large form gets a fixed card size; the others keep the one from SheetOverlay.
        if (metrics.form == Form::Large) overlay.card.Frame().SetSizeDelta({900, 580});
        auto& help = overlay.canvas.Add<QuickStartHelp>();
        help.m_BackgroundBlocker = overlay.scrim.Object();
        help.m_Panel = overlay.card.Object();
        const auto close = [&help] { help.ClosePanel(); };
        OnClick(overlay.scrim, close);

        TitleBar(overlay.card, "How to build a trophy", close);
        // Pages are appended in the order of kPages, which the indices of the buttons below rely
        // on.
        for (const Page& page : kPages) help.m_HelpPanels.emplace_back(AddPage(overlay.card, page, metrics));

        const Widget buttons = Box(overlay.card, "Buttons").Row(4);
        for (int index = 0; index < std::ssize(kPages); ++index) AddPageButton(buttons, help, index);
        Spacer(buttons);
        PushButton(buttons, "check", "got it", ButtonStyle::Primary, close);
        return help.Object();
    };
}

}  // namespace Orivale::App
