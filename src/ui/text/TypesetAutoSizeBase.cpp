/*
 * Fits the font on one label, then gives that size to a whole group as a fixed size.
 */
#include "ui/text/TypesetAutoSizeBase.h"

namespace Tarvanic::Orivale::UI::Layout {

// Automatic sizing is switched off before the size is set, so that the result stays fixed. Whole
// sizes round down, 17.8 to 17, to keep the text within its rectangle.
float AutoSizeLabel(Kiln::Label& label, bool wholeNumberSize) {
    label.m_AutoSize = true;
    const float size = wholeNumberSize ? std::floor(label.FontSize()) : label.FontSize();
    label.m_AutoSize = false;
    label.SetFontSize(size);
    return size;
}

void TypesetAutoSizeBase::AutoAssignChildTextComponents() {
    const std::vector<Kiln::Label*> labels = Object().GetComponentsInChildren<Kiln::Label>();
    textCollection.assign(labels.begin(), labels.end());
}

// The name is only a view and is held across the wait, so its text must outlive the frame, as a
// literal does.
Kiln::Routine TypesetAutoSizeBase::DelayedCalculateOptimalSize(bool forceUpdate, std::string_view callerMethodName) {
    co_await Kiln::EndOfFrame{};
    CalculateOptimalSize(forceUpdate, callerMethodName);
}

bool TypesetAutoSizeBase::ApplySize(float size, bool forceUpdate) {
    if (!forceUpdate && size == previousPointSize) return false;
    previousPointSize = size;
    for (const Kiln::Ref<Kiln::Label>& label : textCollection) label->SetFontSize(size);
    return true;
}

void TypesetAutoSizeBase::OnEnable() {
    CanvasBehaviour::OnEnable();
    StartRoutine(DelayedCalculateOptimalSize(false, "OnEnable"));
}

}  // namespace Tarvanic::Orivale::UI::Layout
