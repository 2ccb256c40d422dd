#pragma once

#include <stdexcept>
#include <string>

#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"

/// What the user can see of the canvases.
namespace OnScreen {

/// The newest active object of that name, which is the one in front.
inline Kiln::SceneObject* Named(const std::string& name) {
    const auto found = Kiln::FindObjects([&](const Kiln::SceneObject& object) { return object.Name() == name; });
    return found.empty() ? nullptr : found.back();
}

inline Kiln::Vector2 CentreOf(const std::string& name) {
    if (!Named(name)) throw std::runtime_error("Nothing on screen is named " + name);
    return Kiln::RectTransform::Of(*Named(name)).ScreenRect().Center();
}

/// The texts of all active labels, without their tags, one a line.
inline std::string Texts() {
    std::string all;
    for (const Kiln::Label* label : Kiln::FindComponents<Kiln::Label>()) {
        for (const auto& span : Kiln::RichText::Parse(label->Text(), label->m_Format, 0).spans) all += span.text;
        all += '\n';
    }
    return all;
}

}  // namespace OnScreen
