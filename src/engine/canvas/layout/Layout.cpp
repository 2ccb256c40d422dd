#include "engine/canvas/layout/Layout.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"

namespace Kiln {

namespace Layout {
namespace {

/// A pass may change what an earlier one relied on, so layout is repeated until it comes to rest.
constexpr int kMostRounds = 4;

struct State {
    bool isDirty = true;
    bool isRunning = false;
    /// `Redraw::Relayouts()` when last laid out: what a source measures asks for a layout through it.
    uint64_t relayouts = 0;
    /// The size of each root when it was last laid out.
    std::vector<Vector2> rootSizes;
};

Static<State> s_State;

bool TakesPart(const RectTransform& rect) {
    const Canvas* canvas = rect.FindParts().canvas;
    return rect.Object().IsActiveSelf() && (!canvas || canvas->IsEnabled());
}

/// Parents come before their children.
std::vector<Ref<RectTransform>> Subtree(RectTransform& root) {
    std::vector<Ref<RectTransform>> rects{root};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (RectTransform* child : rects[i]->Children()) {
            if (TakesPart(*child)) rects.emplace_back(child);
        }
    }
    return rects;
}

/// Takes a copy of the list, which a callback may change.
template <class Interface, class Call>
void CallEnabled(std::vector<std::pair<Component*, Interface*>> entries, Call call) {
    for (const auto& entry : entries) {
        if (entry.first->IsAlive() && entry.first->IsEnabled()) Guarded([&] { call(*entry.second); });
    }
}

/// Of one of the three sizes, the wish that counts.
struct Wish {
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    void Consider(float other, int otherPriority) {
        if (!(other >= 0) || otherPriority < priority) return;
        value = otherPriority > priority ? other : std::max(value, other);
        priority = otherPriority;
    }
};

/// Whether anything asked for a layout since the last look, itself or through a value that a source measures.
bool TakeMarks(State& state) {
    const uint64_t relayouts = Redraw::Relayouts();
    const bool measured = std::exchange(state.relayouts, relayouts) != relayouts;
    return std::exchange(state.isDirty, false) || measured;
}

}  // namespace

void MarkDirty() {
    s_State->isDirty = true;
}

void ForceUpdate() {
    State& state = *s_State;
    if (std::exchange(state.isRunning, true)) return;
    std::vector<Vector2> sizes;
    for (const Canvas* root : CanvasSystem::Roots()) sizes.push_back(root->Frame().Size());
    if (std::exchange(state.rootSizes, sizes) != sizes) state.isDirty = true;

    for (int round = 0; round < kMostRounds && TakeMarks(state); ++round) {
        for (const Canvas* root : CanvasSystem::Roots()) Rebuild(root->Frame());
    }
    state.isRunning = false;
}

void RebuildAll() {
    MarkDirty();
    ForceUpdate();
}

void Rebuild(RectTransform& root) {
    const std::vector<Ref<RectTransform>> rects = Subtree(root);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (auto rect = rects.rbegin(); rect != rects.rend(); ++rect) {
            if (*rect)
                CallEnabled((*rect)->FindParts().sources, [axis](auto& source) { source.CalculateLayoutInput(axis); });
        }
        for (const RectTransform* rect : rects) {
            if (rect)
                CallEnabled(rect->FindParts().controllers, [axis](auto& controller) { controller.SetLayout(axis); });
        }
    }
    for (const RectTransform* rect : rects) {
        if (rect) CallEnabled(rect->FindParts().controllers, [](auto& controller) { controller.LayoutComplete(); });
    }
}

LayoutSizes SizesOf(const RectTransform& rect, Axis axis) {
    Wish min;
    Wish preferred;
    Wish flexible;
    for (const auto& [component, source] : rect.FindParts().sources) {
        if (!component->IsEnabled()) continue;
        const LayoutSizes sizes = source->Sizes(axis);
        min.Consider(sizes.min, source->LayoutPriority());
        preferred.Consider(sizes.preferred, source->LayoutPriority());
        flexible.Consider(sizes.flexible, source->LayoutPriority());
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace Layout

LayoutSizes LayoutElement::Sizes(Axis axis) const {
    const int i = static_cast<int>(axis);
    return {m_MinSize[i], m_PreferredSize[i], m_Flexible[i]};
}

}  // namespace Kiln
