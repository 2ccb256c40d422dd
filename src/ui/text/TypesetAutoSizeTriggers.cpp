/*
 * Turns layout passes into reports to a label's group, or into direct sizing for a single label.
 */
#include "ui/text/TypesetAutoSizeTriggers.h"

namespace Tarvanic::Orivale::UI::Layout {

void TypesetAutoSizeTextTrigger::SetLayout(Kiln::Axis axis) {
    // Only the vertical pass counts, so laying out both axes gives one report.
    if (axis != Kiln::Axis::Vertical || layoutEvent != LayoutEventType::Layout || !targetCollection) return;
    if (IsNews()) targetCollection->TriggerLayout(id, "SetLayoutVertical");
}

void TypesetAutoSizeTextTrigger::Bind(int triggerId, LayoutEventType event, TypesetAutoSizeBase& collection) {
    id = triggerId;
    layoutEvent = event;
    targetCollection = collection;
}

bool TypesetAutoSizeTrigger::IsNews() {
    // Smaller changes leave the remembered size alone, so they add up until they count.
    if (glm::distance(Frame().Size(), previousRectSize) < 1e-5F) return false;
    previousRectSize = Frame().Size();
    return true;
}

void TypesetAutoSizeTextController::CalculateOptimalSize(bool forceUpdate) {
    if (!textObject) textObject = GetComponent<Kiln::Label>();
    if (!forceUpdate && Frame().Size() == previousRectSize) return;
    // Remembered before sizing, so a further pass with the same rectangle stops at the check
    // above.
    previousRectSize = Frame().Size();
    AutoSizeLabel(*textObject, true);
}

void TypesetAutoSizeTextController::SetLayout(Kiln::Axis axis) {
    if (axis == Kiln::Axis::Vertical) CalculateOptimalSize(false);
}

}  // namespace Tarvanic::Orivale::UI::Layout
