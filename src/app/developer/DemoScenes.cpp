/*
 * Provides two small scenes for developers: one plots the easing equations as animated cards, the
 * other fetches an address and shows the reply. Both start from DemoPage, which lays out the title
 * bar with a button back to the gallery, and both end by building the developer panels, whose
 * inspectors list the components that exist by then. Nothing is built at registration; the scene
 * system is given the two builder functions under the names that the scene selector uses.
 */
#include "app/developer/DemoScenes.h"

#include "app/developer/DeveloperPanels.h"
#include "app/kit/Controls.h"
#include "app/kit/Theme.h"
#include "devtools/panels/tools/DevPanel_SceneSelector.h"
#include "devtools/widgets/FramerateOverlay.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/http/HttpRequest.h"
#include "engine/scene/Scene.h"
#include "foundation/maths/EasingEquationsDouble.h"
#include "foundation/text/EnumNames.h"
#include "settings/CustomSettings.h"
#include "settings/device/ProjectCapabilities.h"
#include "submission/network/RequestOutcome.h"

namespace Orivale::App {
namespace {

using TarvanicStudios::Collection::Ease::Standard::EasingEquationsDouble;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using TarvanicStudios::Features::DeveloperPanels::DevPanel_SceneSelector;
using TarvanicStudios::Features::Networking::WWWClient;

// The gallery is not loaded directly. Its name is stored as the next scene before the FreeMemory
// scene is loaded, so the name is already in place when that scene starts.
void ReturnToGallery() {
    CustomSettings::Settings().NextSceneName =
        Tarvanic::Orivale::ProjectCapabilities::GetPhysicalDeviceGallerySceneName();
    Kiln::Scenes::Load("FreeMemory");
}

/// Returns the column below the title.
Widget DemoPage(std::string title) {
    const Widget page = Box(ScreenCanvas("Demo", Theme::Order::kScreen), "Page").Stretch().Fill(Theme::kBackground);
    page.Column(Theme::kGap, {2 * Theme::kMargin, 2 * Theme::kMargin, Theme::kMargin, Theme::kMargin});
    const Widget bar = Box(page, "Bar").Row(Theme::kMargin);
    PushButton(bar, "arrow_back", "gallery", ButtonStyle::Secondary, ReturnToGallery);
    Text(bar, std::move(title), TextStyle::Title).Grow();
    return page;
}

/// Plots an easing equation, with a dot that travels along it.
class EasingPlot : public Kiln::Graphic {
public:
    // The plot is taken out of raycasts, since it has nothing to press.
    explicit EasingPlot(EasingEquationsDouble::Function ease) : m_Ease(ease) { m_RaycastTarget = false; }

    void Paint(Kiln::Painter& painter, const Kiln::Rect& area, const Kiln::Color& color) override {
        constexpr int kSamples = 160;
        constexpr double kSeconds = 2;
        constexpr double kRest = 0.5;
        const auto dot = [&](double time, float radius, const Kiln::Color& dotColor) {
            // Time gives the fraction of the width and the eased value the fraction of the height.
            // In an area of 100 by 50, time 0.5 with a value of 0.5 lands 50 across and 25 up from
            // the minimum. Equations that overshoot 0 or 1 draw outside the area.
            const Kiln::Vector2 at = area.Min() + area.Size() * Kiln::Vector2(time, m_Ease(time, 0, 1, 1));
            painter.DrawBox(Kiln::Rect::FromMinMax(at - radius, at + radius), dotColor * color, {.radius = radius});
        };
        // Both ends are included, which makes 161 dots. The factor 1.0 keeps the division from
        // being done in integers: i = 40 gives 0.25, not 0.
        for (int i = 0; i <= kSamples; ++i) dot(1.0 * i / kSamples, 1, Theme::kMuted);
        // One round lasts 2.5 seconds: two of travel and half a second of rest at the end. At 3.5
        // seconds the remainder is 1, so the dot is halfway; at 2.2 seconds 1.1 is capped to 1 and
        // the dot waits.
        dot(std::min(std::fmod(Kiln::Time::UnscaledNow(), kSeconds + kRest) / kSeconds, 1.0), 6, Theme::kAccent);
        Kiln::CanvasSystem::PaintAgainAt(0);  // the dot travels in every frame
    }

private:
    EasingEquationsDouble::Function m_Ease;
};

void BuildEasingDemo() {
    const Widget grid =
        Box(ScrollColumn(DemoPage("Easing equations"), "Equations"), "Grid").Grid(1, {176, 168}, Theme::kGap);
    grid.Get<Kiln::GridLayoutGroup>().m_Constraint = Kiln::GridLayoutGroup::Constraint::Flexible;
    grid.Get<Kiln::GridLayoutGroup>().m_ChildAlignment = Kiln::Alignment::kUpperCenter;
    using Equations = EasingEquationsDouble::Equations;
    // The index runs alongside the names and is cast back to the enum, so the enum's values must
    // start at 0 without gaps and EnumNames must list them in that order. Otherwise a card would
    // show the curve of another equation.
    for (int index = 0; const std::string_view name : TarvanicStudios::Core::EnumNames<Equations>()) {
        const Widget card = Box(grid, std::string(name)).Fill(Theme::kPanel, Theme::kControlRadius);
        Box(card, "Plot")
            .Anchor({0.12F, 0.36F}, {0.88F, 0.8F})
            .Add<EasingPlot>(EasingEquationsDouble::Find(static_cast<Equations>(index++)));
        CenteredText(card, std::string(name), TextStyle::Caption).Anchor({0, 0}, {1, 0.2F});
    }
    Kiln::CreateObject("SceneFramerate")
        .AddComponent<TarvanicStudios::Features::IMGUISupport::IMGUIWidgets_Framerate>()
        .m_FontSize = 24;
    BuildDeveloperPanels();
}

/// Fetches an address, and shows the reply or what went wrong.
void Fetch(const std::string& url, Kiln::Ref<Kiln::Button> button, Kiln::Ref<Kiln::Label> reply) {
    // The limit applies to a reply that was answered; an error message is shown whole. A shorter
    // reply passes through unchanged, as substr stops at the end of the text.
    constexpr std::size_t kMostShown = 4000;
    // The button stays off until the reply or the failure arrives, so a second press cannot start
    // another request in the meantime.
    button->SetInteractable(false);
    reply->SetText("Waiting for the reply…");
    // The callback runs after Fetch may have returned, so it keeps its own copies of the two
    // references. It turns the button on again in either case.
    const auto show = [button, reply](bool answered, const std::string& message) {
        button->SetInteractable(true);
        reply->SetText(answered ? message.substr(0, kMostShown) : "The request failed: " + message);
    };
    constexpr const char* kPrefix = "WWWClientExample:";
    Tarvanic::Orivale::Network::AddSingleUseClient(button->Object(), {kPrefix, kPrefix, kPrefix}, show)
        .RequestDownload(url, WWWClient::kUsualTimeout, false);
}

void BuildRequestDemo() {
    const Widget page = DemoPage("Web request");
    const Widget row = Box(page, "Request").Row();
    const auto address = TextField(row, "Address", "http:// or https:// address");
    address.Grow();
    const auto button = PushButton(row, "download", "fetch", ButtonStyle::Primary);
    const Widget card = Box(page, "Card")
                            .Fill(Theme::kPanel, Theme::kPanelRadius)
                            .Column(0, Kiln::Padding::All(Theme::kMargin))
                            .GrowDown();
    const auto reply = Text(ScrollColumn(card, "Reply"), "The server's reply appears here.", TextStyle::Muted);
    // With rich text off, any tags in the server's reply appear as plain characters instead of
    // being treated as formatting.
    reply->m_Format.Modify([](Kiln::TextFormat& format) {
        format.richText = false;
        format.monospace = true;
    });
    // The address is read at the moment of the click, so later edits count. The handles are
    // captured by value because the locals are gone by then.
    button->Clicked.Subscribe([=] { Fetch(address->Text(), *button, *reply); });
    BuildDeveloperPanels();
}

}  // namespace

void RegisterDemoScenes() {
    Kiln::Scenes::Register(DevPanel_SceneSelector::kRequestScene, BuildRequestDemo);
    Kiln::Scenes::Register(DevPanel_SceneSelector::kEasingScene, BuildEasingDemo);
}

}  // namespace Orivale::App
