#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Scene.h"

namespace Orivale::Submission {

/// A block of rich text on the submit stage. Where the block has an icon, a sprite that leads the text is shown there,
/// beside the text, in place of the indent that would make room for it in the label.
class SectionDialogBlock : public Kiln::Component {
public:
    static Kiln::SceneObject& CreateInstance(const Kiln::Blueprint& blueprint, Kiln::Transform* parent,
                                             std::string content);

    void SetContent(std::string content);

    Kiln::Ref<Kiln::Label> textContent;
    /// May be empty, and then the label shows the sprite in its text.
    Kiln::Ref<Kiln::Icon> icon;
    /// The icon's colour for each of the label's sprites, by number; past the end, the label's colour.
    std::vector<Kiln::Color> iconColors;
};

}  // namespace Orivale::Submission
