/*
 * Turns input events and the frame's painting into passes over the hosts. Each delivered event and
 * each painting first gets a layout pass, in which drawers may also set their depth, and then its
 * own pass: front to back for input, so that the nearest taker wins, and back to front for paint.
 * The shared context carries pointer, press and focus from one event and frame to the next. Hosts
 * join when their drawer is enabled and leave at the end of a painting.
 */
#include "engine/imgui/GuiSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/imgui/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace Kiln::Gui {
namespace {

using Hosts = std::vector<std::shared_ptr<Host>>;

/// In the order in which their drawers were enabled.
Static<Hosts> s_Hosts;

Vector2 FromBottomLeft(Vector2 position) {
    return {position.x, Screen::Size().y - position.y};
}

/// Runs a layout pass and returns the hosts from the back to the front. It is a copy: drawers come and go meanwhile.
Hosts LayOut() {
    Context::Get().pass = Pass::Layout;
    Hosts hosts = *s_Hosts;
    for (const auto& host : hosts) {
        host->RunDrawer();
        host->RunWindows();
    }
    // Sorted only now, since a drawer may set its depth while it runs. Depths 0, 2, 0 become 2, 0,
    // 0, and of equal ones the later in the list ends up in front.
    std::ranges::stable_sort(hosts, std::greater{}, &Host::Depth);
    return hosts;
}

/// Takes the hosts a depth at a time, and calls `first` on all of that depth before `second`.
void RunByDepth(const Hosts& hosts, void (Host::*first)(), void (Host::*second)()) {
    for (auto begin = hosts.begin(); begin != hosts.end();) {
        const int depth = (*begin)->Depth();
        const auto end = std::find_if(begin, hosts.end(), [depth](const auto& host) { return host->Depth() != depth; });
        for (const auto step : {first, second}) {
            std::for_each(begin, end, [step](const auto& host) { std::invoke(step, *host); });
        }
        begin = end;
    }
}

/// Only one press is followed at a time, and hovering needs no pass.
std::optional<Pass> PassFor(const InputEvent& event, const std::optional<Press>& press) {
    const auto ifFollowed = [&](Pass pass) {
        return press && press->pointer == event.pointer ? std::optional{pass} : std::nullopt;
    };
    switch (event.type) {
        case InputEvent::Type::PointerDown: return press ? std::nullopt : std::optional{Pass::PointerDown};
        case InputEvent::Type::PointerMove: return ifFollowed(Pass::PointerDrag);
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerCancel: return ifFollowed(Pass::PointerUp);
        case InputEvent::Type::Wheel: return Pass::Wheel;
        case InputEvent::Type::KeyDown: return Pass::KeyDown;
        case InputEvent::Type::KeyUp: return Pass::KeyUp;
        case InputEvent::Type::Text: return Pass::Text;
    }
    return std::nullopt;
}

void Deliver(const InputEvent& event, Pass pass) {
    Context& context = Context::Get();
    if (pass != Pass::KeyDown && pass != Pass::KeyUp && pass != Pass::Text) {
        context.pointer = FromBottomLeft(event.position);
    }
    if (pass == Pass::PointerDown) {
        context.press = Press{event.pointer, context.pointer};
        context.focus.reset();
    }
    // A cancel runs as a release that no control holds. The press exists here, because `PassFor`
    // lets a cancel through only for the followed pointer.
    if (event.type == InputEvent::Type::PointerCancel) context.press->holder.reset();

    Hosts hosts = LayOut();
    std::ranges::reverse(hosts);
    // Set after the layout pass, which leaves `Layout` in its place.
    context.pass = pass;
    context.event = event;
    RunByDepth(hosts, &Host::RunWindows, &Host::RunDrawer);

    if (pass == Pass::PointerUp) context.press.reset();
}

void CoverInput() {
    Input::SetCoverage(InputLayer::Overlay,
                       [](Vector2 position) { return Context::Get().SurfaceAt(FromBottomLeft(position)).has_value(); });
}

}  // namespace

void Drawer::OnEnable() {
    if (s_Hosts->empty()) CoverInput();
    // A drawer switched off and on again before the next painting still has its host, and keeps
    // its layouts with it.
    if (std::ranges::none_of(*s_Hosts, [this](const auto& host) { return host->Serves(*this); })) {
        s_Hosts->push_back(std::make_shared<Host>(*this));
    }
    OnShow();
}

void System::DeliverInput() {
    if (s_Hosts->empty()) return;
    for (const InputEvent& event : Input::Events()) {
        // The press is read anew for each event: a down and an up in one frame both get a pass,
        // because the first sets the press that the second needs.
        if (const std::optional<Pass> pass = PassFor(event, Context::Get().press)) Deliver(event, *pass);
    }
}

void System::Paint() {
    if (s_Hosts->empty()) return;
    Context& context = Context::Get();
    context.pointer = FromBottomLeft(Input::PointerPosition());
    const Hosts hosts = LayOut();
    context.pass = Pass::Paint;
    context.BeginPainting(Input::IsMouseInside());
    RunByDepth(hosts, &Host::RunDrawer, &Host::RunWindows);

    if (context.focus && context.focus->paintedFrame != Time::FrameCount()) context.focus.reset();
    if (context.focus) Input::KeepTyping();
    TextMetrics::DropUnused();
    std::erase_if(*s_Hosts, [](const auto& host) { return !host->IsRunning(); });
    // Both steps return at once from now on, so a press or focus left behind would otherwise last
    // until a drawer is enabled again.
    if (s_Hosts->empty()) context = {};
}

const DisplayList& System::Painted() {
    return Context::Get().painted;
}

}  // namespace Kiln::Gui
