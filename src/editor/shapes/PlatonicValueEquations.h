#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::Primitives {

/// A developer aid: logs the expressions that the constants of the shape definitions stand for.
class PlatonicValueEquations : public Kiln::Component {
public:
    static void DetermineMathematicalValues();

private:
    void OnFirstFrame() override { DetermineMathematicalValues(); }
};

}  // namespace Tarvanic::Orivale::Primitives
