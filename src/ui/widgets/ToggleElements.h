#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Kiln {
class Image;
class Label;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {

/// A developer's aid: T hides and shows the texts below it, B the images that take no presses.
class ToggleElements : public Kiln::Component {
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::vector<Kiln::Ref<Kiln::Label>> m_TextComponents;
    std::vector<Kiln::Ref<Kiln::Image>> m_ImageComponents;
    bool m_TextToggle = true;
    bool m_ImageToggle = true;
};

}  // namespace Tarvanic::Orivale::UI
