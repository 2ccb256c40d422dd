#include "engine/canvas/CanvasSystem.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Painter.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Kiln::CanvasSystem {
namespace {

/// What an object hands down to those below it.
struct Inherited {
    Matrix3 toScreen{1};
    Rect clip;
    float alpha = 1;
    int sortOrder = 0;
    bool takesPresses = true;
};

struct Item {
    Graphic* graphic;
    Rect area;
    Inherited state;
};

Static<std::vector<Ref<Canvas>>> s_Canvases;

/// What the screen's canvases paint from besides what asks for a repaint when it changes.
struct Inputs {
    uint64_t repaints = 0;
    Vector2 screen{};
    uint64_t glyphs = 0;
    /// Of each canvas, which its scaler may take from anything.
    std::vector<std::pair<const Canvas*, float>> scales;
    bool operator==(const Inputs&) const = default;
};

/// The screen's canvases as this frame paints them, and as they were last drawn.
struct Recorded {
    Painter::Recording now;
    int frame = -1;
    Painter::Recording drawn;
    /// Whether `now` differs from `drawn`.
    bool differs = true;
    /// What `now` was painted from, and the unscaled time from which something in it looks different by itself.
    std::optional<Inputs> paintedFrom;
    double paintAgainAt = 0;
    /// Lends its room from frame to frame.
    std::vector<Item> items;
    Painter::Recording checked;
};
Static<Recorded> s_Recorded;
Static<std::function<void(int)>> s_SparedPaintReport;

Inputs InputsNow() {
    Inputs inputs{Redraw::Repaints(), Screen::Size(), Painter::Get().GlyphGeneration(), {}};
    for (const Canvas* canvas : *s_Canvases) {
        if (canvas) inputs.scales.emplace_back(canvas, canvas->ScaleFactor());
    }
    return inputs;
}

/// Text and shadows may reach beyond their rectangle, so only what lies well outside its clip is skipped.
bool IsFarOutside(const Item& item) {
    constexpr float kReach = 48;
    const Rect around = Rect::FromMinMax(item.area.Min() - kReach, item.area.Max() + kReach);
    return item.state.clip.IsEmpty() || !BoundsOf(around, item.state.toScreen).Overlaps(item.state.clip);
}

void Collect(const RectTransform& rect, const Rect& parentArea, Inherited state, std::vector<Item>& items) {
    const RectTransform::Parts& parts = rect.FindParts();
    if (!rect.Object().IsActive() || (parts.canvas && !parts.canvas->IsEnabled())) return;
    if (parts.canvas) {
        if (parts.canvas->m_OverrideSorting) state.clip = Rect::FromMinMax({}, Screen::Size());
        if (parts.canvas->m_OverrideSorting || !rect.Parent()) state.sortOrder = parts.canvas->m_SortOrder;
        state.takesPresses &= parts.canvas->m_ReceivesInput;
    }
    if (parts.group && parts.group->IsEnabled()) {
        state.alpha *= parts.group->m_Alpha;
        state.takesPresses &= parts.group->m_BlocksRaycasts;
    }
    state.toScreen = state.toScreen * rect.LocalToParent(parentArea);
    const Rect area = rect.LocalRect(parentArea);
    if (const Item item{parts.graphic, area, state}; item.graphic && item.graphic->IsEnabled() && !IsFarOutside(item)) {
        items.push_back(item);
    }
    if (parts.mask && parts.mask->IsEnabled()) state.clip = state.clip.Intersection(BoundsOf(area, state.toScreen));
    for (const Transform* child : rect.Transform().Children()) {
        if (!child->Object().IsActive()) continue;
        if (const RectTransform* below = RectTransform::Beside(*child)) Collect(*below, area, state, items);
    }
}

void SortBackToFront(std::vector<Item>& items) {
    constexpr auto kOrder = [](const Item& item) { return item.state.sortOrder; };
    // Mostly they are in order already, and a stable sort takes room of its own.
    if (!std::ranges::is_sorted(items, {}, kOrder)) std::ranges::stable_sort(items, {}, kOrder);
}

/// Of the canvases that no camera draws.
void CollectAll(std::vector<Item>& items) {
    items.clear();
    for (const Canvas* root : Roots()) {
        if (!root->DrawingCamera()) Collect(root->Frame(), {}, {.clip = Rect::FromMinMax({}, Screen::Size())}, items);
    }
    SortBackToFront(items);
}

std::vector<Item> CollectAll() {
    std::vector<Item> items;
    CollectAll(items);
    return items;
}

void PaintItems(Painter& painter, const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (item.graphic->IsFading()) PaintAgainAt(0);
        Color color = item.graphic->m_Color.Get() * item.graphic->Tint();
        color.a *= item.state.alpha;
        if (color.a <= 0) continue;
        painter.SetClip(item.state.clip);
        painter.SetTransform(item.state.toScreen);
        Guarded([&] { item.graphic->Paint(painter, item.area, color); });
    }
}

void Paint(const std::vector<Item>& items, RenderTexture* target) {
    if (items.empty()) return;
    Painter& painter = Painter::Get();
    painter.Begin(target);
    PaintItems(painter, items);
    painter.End();
}

}  // namespace

void DeliverInput() {
    EventSystem::Process();
}

bool Prepare() {
    Painter& painter = Painter::Get();
    Recorded& recorded = *s_Recorded;
    // Read before painting: what painting itself changes is painted again in the next frame.
    Inputs inputs = InputsNow();
    const bool isSpared = recorded.paintedFrom == inputs && Time::UnscaledNow() < recorded.paintAgainAt;
    const bool checks = isSpared && *s_SparedPaintReport;
    recorded.frame = Time::FrameCount();
    if (isSpared && !checks) return recorded.differs;
    // As a fresh draw does, so that what a layout would move but nothing asked to lay out shows too.
    if (checks) Layout::RebuildAll();

    recorded.paintAgainAt = std::numeric_limits<double>::infinity();
    painter.BeginRecording(std::move(checks ? recorded.checked : recorded.now));
    CollectAll(recorded.items);
    PaintItems(painter, recorded.items);
    (checks ? recorded.checked : recorded.now) = painter.EndRecording();
    if (checks) {
        if (recorded.checked == recorded.now) return recorded.differs;
        (*s_SparedPaintReport)(Time::FrameCount());
        std::swap(recorded.now, recorded.checked);  // one report for each change that asked for no repaint
    }
    recorded.paintedFrom = std::move(inputs);
    recorded.differs = !(recorded.now == recorded.drawn);
    return recorded.differs;
}

void PaintAgainAt(double unscaledSeconds) {
    s_Recorded->paintAgainAt = std::min(s_Recorded->paintAgainAt, unscaledSeconds);
}

void CheckSparedPaints(std::function<void(int frame)> report) {
    *s_SparedPaintReport = std::move(report);
}

std::optional<Rect> ChangedArea() {
    const Recorded& recorded = *s_Recorded;
    if (recorded.frame != Time::FrameCount()) return std::nullopt;
    const std::optional<Rect> changed = recorded.now.ChangedSince(recorded.drawn);
    return changed ? changed->Intersection(Rect::FromMinMax({}, Screen::Size())) : changed;
}

void Render() {
    Recorded& recorded = *s_Recorded;
    if (recorded.frame != Time::FrameCount() || !recorded.now.complete) {
        recorded.drawn = {.complete = false};  // what the screen shows now was painted as it was drawn
        recorded.differs = true;
        return Paint(CollectAll(), nullptr);
    }
    Painter::Get().Draw(recorded.now);
    recorded.drawn = recorded.now;
    recorded.differs = false;
}

void Render(const Canvas& root, RenderTexture* target) {
    const Vector2 size = Graphics::SizeOf(target);
    const float scale = std::min(size.x / Screen::Size().x, size.y / Screen::Size().y);
    Inherited fitted{.toScreen = Matrix3{scale}, .clip = Rect::FromMinMax({}, size)};
    fitted.toScreen[2] = {(size - Screen::Size() * scale) / 2.0F, 1};

    Layout::ForceUpdate();
    std::vector<Item> items;
    Collect(root.Frame(), {}, fitted, items);
    SortBackToFront(items);
    Paint(items, target);
    if (target) target->Resolve();
}

Graphic* HitTest(Vector2 screenPosition) {
    const std::vector<Item> items = CollectAll();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Inherited& state = item->state;
        if (!item->graphic->m_RaycastTarget || !state.takesPresses || !state.clip.Contains(screenPosition)) continue;
        const Vector2 local = glm::inverse(state.toScreen) * Vector3{screenPosition, 1};
        if (item->area.Contains(local) && item->graphic->IsHit(local)) return item->graphic;
    }
    return nullptr;
}

bool IsAnyDrawnByCamera() {
    return std::ranges::any_of(Roots(), [](const Canvas* root) {
        const Camera* camera = root->DrawingCamera();
        return camera && camera->IsActiveAndEnabled();
    });
}

std::vector<Canvas*> Roots() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : *s_Canvases) {
        if (canvas && canvas->IsRoot()) roots.push_back(canvas);
    }
    std::ranges::sort(roots, {}, &Canvas::InstanceId);
    return roots;
}

void Add(Canvas& canvas) {
    Input::SetCoverage(InputLayer::Canvas, [](Vector2 position) { return HitTest(position) != nullptr; });
    s_Canvases->emplace_back(canvas);
}

void Remove(Canvas& canvas) {
    std::erase_if(*s_Canvases, [&canvas](const Ref<Canvas>& entry) { return !entry || entry == &canvas; });
}

}  // namespace Kiln::CanvasSystem
