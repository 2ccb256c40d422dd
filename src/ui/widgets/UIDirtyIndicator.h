#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::UI {

/// Colours the image of its object by whether the open design has unsaved changes.
class UIDirtyIndicator : public Kiln::Component {
public:
    void SetTrophyProjectState(bool isDirty);

    Kiln::Color m_IsDirtyColor = Kiln::Colors::kRed;
    Kiln::Color m_IsSavedColor = Kiln::Colors::kGreen;
};

}  // namespace Tarvanic::Orivale::UI
