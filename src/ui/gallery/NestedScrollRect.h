#pragma once

#include "engine/canvas/controls/ScrollView.h"

namespace Tarvanic::Orivale::UI {

/// A scroll view that hands a drag across its own direction on to its parents, such as the gallery's pager.
class NestedScrollRect : public Kiln::ScrollView {
public:
    void OnPotentialDrag(Kiln::PointerEvent& event) override;
    void OnBeginDrag(Kiln::PointerEvent& event) override;
    void OnDrag(Kiln::PointerEvent& event) override;
    void OnEndDrag(Kiln::PointerEvent& event) override;

    /// Shows the vertical bar's first child only during a drag.
    bool m_AutoHideScrollHandle = true;
    bool m_EnableNestedControl = true;
    /// The parents are `m_TargetParentTransform` and its ancestors, instead of this object's.
    bool m_EnableTargetOverride = true;
    Kiln::Ref<Kiln::Transform> m_TargetParentTransform;

private:
    void OnFirstFrame() override;

    void SendToParents(void (Kiln::DragHandler::*method)(Kiln::PointerEvent&), Kiln::PointerEvent& event) const;
    void ShowHandle(bool show) const;

    bool m_RouteToParent = false;
};

}  // namespace Tarvanic::Orivale::UI
