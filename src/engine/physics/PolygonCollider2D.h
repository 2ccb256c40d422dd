#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Kiln {

/// A flat outline in its object's xy plane. It only describes a shape: rays do not hit it.
class PolygonCollider2D : public Component {
public:
    std::vector<Vector2> m_Points;
};

}  // namespace Kiln
