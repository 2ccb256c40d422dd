/*
 * Decides when a group of labels is sized again and which label sets the size. Creation puts
 * triggers on the watched labels, their reports arrive in TriggerLayout, and that starts the
 * delayed calculation. The calculation fits the reference label and passes its size to the group.
 */
#include "ui/text/TypesetAutoSizeGroups.h"

#include <algorithm>

#include "engine/canvas/controls/TextInput.h"
#include "ui/text/TypesetAutoSizeTriggers.h"

namespace Tarvanic::Orivale::UI::Layout {

// Each label's id is its position in the collection and also its index in the flags, which get
// their length here.
void TypesetAutoSizeFromCollection::OnCreate() {
    layoutTriggers.assign(textCollection.size(), false);
    for (int id = 0; const Kiln::Ref<Kiln::Label>& label : textCollection) AddTrigger(label->Object(), id++);
}

void TypesetAutoSizeFromCollection::AddTrigger(Kiln::SceneObject& label, int id) {
    TypesetAutoSizeTrigger::AddTriggerComponent(label, id, LayoutEventType::Layout, *this);
}

// With three labels, reports from 0, 2 and 0 start nothing; one from 1 completes the round. All
// flags are then true, so flipping clears them for the next round. An id outside the flags throws.
void TypesetAutoSizeFromCollection::TriggerLayout(int id, std::string_view callerMethodName) {
    layoutTriggers.at(static_cast<std::size_t>(id)) = true;
    if (std::count(layoutTriggers.begin(), layoutTriggers.end(), false) > 0) return;
    layoutTriggers.flip();
    StartRoutine(DelayedCalculateOptimalSize(false, callerMethodName));
}

void TypesetAutoSizeFromCollection::CalculateOptimalSize(bool forceUpdate, std::string_view /*callerMethodName*/) {
    SizeByWidestLabel(forceUpdate);
}

// The empty check comes first because there would be no widest label to dereference. Of equally
// wide labels the first is used.
bool TypesetAutoSizeFromCollection::SizeByWidestLabel(bool forceUpdate) {
    if (textCollection.empty()) return false;
    const auto widest = std::ranges::max_element(
        textCollection, {}, [](const Kiln::Ref<Kiln::Label>& label) { return label->PreferredSize().x; });
    return ApplySize(AutoSizeLabel(**widest, wholeNumberSize), forceUpdate);
}

void TypesetAutoSizeTextCollection::AddTrigger(Kiln::SceneObject& label, int id) {
    TypesetAutoSizeTextTrigger::AddTriggerComponent(label, id, LayoutEventType::Layout, *this);
}

// The rectangle is remembered only when a size was applied. If a new rectangle leads to the same
// font size, the next unforced call measures again.
void TypesetAutoSizeTextCollection::CalculateOptimalSize(bool forceUpdate, std::string_view /*callerMethodName*/) {
    const Kiln::Vector2 size = Frame().Size();
    if ((forceUpdate || size != previousRectSize) && SizeByWidestLabel(forceUpdate)) previousRectSize = size;
}

void TypesetAutoSizeFromReference::OnCreate() {
    TypesetAutoSizeTrigger::AddTriggerComponent(autoSizeSourceComponent->Object(), 0, LayoutEventType::Layout, *this);
}

void TypesetAutoSizeFromReference::TriggerLayout(int /*id*/, std::string_view callerMethodName) {
    StartRoutine(DelayedCalculateOptimalSize(false, callerMethodName));
}

// The reference is measured before its enabled state is set. OnSized runs only when the group took
// the size, so an unchanged size does not reach it.
void TypesetAutoSizeFromReference::CalculateOptimalSize(bool forceUpdate, std::string_view /*callerMethodName*/) {
    if (textCollection.empty()) return;
    const float size = AutoSizeLabel(*autoSizeSourceComponent, wholeNumberSize);
    autoSizeSourceComponent->SetEnabled(!disableSourceOnUpdate);
    if (ApplySize(size, forceUpdate)) OnSized(size);
}

void TypesetAutoSizeSubmission::OnSized(float size) {
    for (const Kiln::Ref<Kiln::TextInput>& input : inputFieldCollection) input->SetFontSize(size);
}

}  // namespace Tarvanic::Orivale::UI::Layout
