/*
 * Writes the chosen colour straight into the graphic, which its object must have.
 */
#include "ui/widgets/UIDirtyIndicator.h"

#include "engine/canvas/graphics/Graphic.h"

namespace Tarvanic::Orivale::UI {

void UIDirtyIndicator::SetTrophyProjectState(bool isDirty) {
    GetComponent<Kiln::Graphic>()->m_Color = isDirty ? m_IsDirtyColor : m_IsSavedColor;
}

}  // namespace Tarvanic::Orivale::UI
