#include "ui/text/VQX_TextAutoSizer.h"

namespace TarvanicStudios::UI::Layout {

using Kiln::Axis;

void VQX_TextAutoSizer::OnUpdate() {
    if (!text) return;
    if (!forceRefresh && text->Text() == lastText && glm::distance(Frame().Size(), lastSize) < 1e-5F) return;

    // A text that has to be wrapped takes the whole width. Rounding up keeps one that just fits on its line.
    const float width = Kiln::Clamp(std::ceil(text->PreferredSize().x), MinX(), MaxX());
    const float height = Kiln::Clamp(text->PreferredSize(MaxX()).y, MinY(), MaxY());
    if (Controls(Axis::Horizontal)) Frame().SetSize(Axis::Horizontal, width + padding.x);
    if (Controls(Axis::Vertical)) Frame().SetSize(Axis::Vertical, height + padding.y);

    lastText = text->Text();
    lastSize = Frame().Size();
    forceRefresh = false;
}

bool VQX_TextAutoSizer::Controls(Axis axis) const {
    return controlAxes == Mode::Both || controlAxes == (axis == Axis::Horizontal ? Mode::Horizontal : Mode::Vertical);
}

float VQX_TextAutoSizer::Limit(Axis axis, Kiln::Vector2 limits) const {
    return (Controls(axis) ? limits : Frame().Size() - padding)[static_cast<int>(axis)];
}

}  // namespace TarvanicStudios::UI::Layout
