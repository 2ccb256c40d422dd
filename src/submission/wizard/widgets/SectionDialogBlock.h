#pragma once

#include <string>

#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Scene.h"

namespace Orivale::Submission {

/// A block of rich text on the submit stage.
class SectionDialogBlock : public Kiln::Component {
public:
    static Kiln::SceneObject& CreateInstance(const Kiln::Blueprint& blueprint, Kiln::Transform* parent,
                                             std::string content) {
        Kiln::SceneObject& block = Kiln::Instantiate(blueprint, parent);
        block.GetComponent<SectionDialogBlock>()->textContent->SetText(std::move(content));
        return block;
    }

    Kiln::Ref<Kiln::Label> textContent;
};

}  // namespace Orivale::Submission
