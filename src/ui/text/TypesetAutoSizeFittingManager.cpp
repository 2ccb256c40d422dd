/*
 * Records layout reports as flags on the sources of named groups; acting on a complete group and
 * clearing its flags is left to the caller.
 */
#include "ui/text/TypesetAutoSizeFittingManager.h"

#include <algorithm>

namespace Tarvanic::Orivale::UI::Layout {

void TypesetAutoSizeFittingManager::AutoSizeGroup::ResetTriggers() {
    for (auto& [id, source] : sourceComponents) source->isTriggered = false;
}

// A group without sources counts as triggered, since all_of is true for an empty range.
bool TypesetAutoSizeFittingManager::AutoSizeGroup::CheckTriggers() const {
    return std::ranges::all_of(sourceComponents, [](const auto& entry) { return entry.second->isTriggered; });
}

// Repeated reports change nothing until ResetTriggers clears the flag.
void TypesetAutoSizeFittingManager::TriggerCallback(const std::string& groupName, int instanceID) {
    const auto group = autoSizeGroups.find(groupName);
    if (group == autoSizeGroups.end()) return Kiln::Log::Error("AutoSizeGroups does not contain {}", groupName);
    const auto& sources = group->second.sourceComponents;
    if (const auto source = sources.find(instanceID); source != sources.end()) source->second->isTriggered = true;
}

}  // namespace Tarvanic::Orivale::UI::Layout
