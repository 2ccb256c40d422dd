#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::UI {

/// A developer's aid: logs the elements of its canvas that lie under the pointer, front to back.
class TextClickableLinks : public Kiln::Component {
public:
    void RayCastTestB() const;
};

}  // namespace Tarvanic::Orivale::UI
