#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/graphics/Label.h"

namespace Tarvanic::Orivale::UI::Layout {

/// Fixes the label's font size at the largest that fits its rectangle, and returns that size.
float AutoSizeLabel(Kiln::Label& label, bool wholeNumberSize);

/// Gives a group of labels one font size: the largest at which a reference label fits. It does so at the end of a
/// frame, when it has been enabled or its labels have been laid out anew. The callers' names only document the calls.
class TypesetAutoSizeBase : public Kiln::CanvasBehaviour {
public:
    /// The label with this id has been laid out.
    virtual void TriggerLayout(int id, std::string_view callerMethodName) = 0;
    virtual void CalculateOptimalSize(bool forceUpdate, std::string_view callerMethodName) = 0;
    void ForceCalculateOptimalSize() { CalculateOptimalSize(true, "ForceCalculateOptimalSize"); }
    /// Makes all active labels below it the group.
    void AutoAssignChildTextComponents();

    /// Set it before the component wakes.
    std::vector<Kiln::Ref<Kiln::Label>> textCollection;
    bool wholeNumberSize = false;

protected:
    Kiln::Routine DelayedCalculateOptimalSize(bool forceUpdate, std::string_view callerMethodName);
    /// Returns false when the group had this size already and is not forced.
    bool ApplySize(float size, bool forceUpdate);

private:
    void OnEnable() override;

    float previousPointSize = -1;
};

}  // namespace Tarvanic::Orivale::UI::Layout
