#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Material;
}

class SelectedPrimitiveManager;
namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomElement;
}

namespace Orivale3D::DesignStudio::IFX {

/// Outlines a chain, or one shape and its selected face, over the picture of the camera on the same object.
class CameraPostRender : public Kiln::Component {
public:
    bool ShowsInPicture() const override { return true; }
    void EnableHighlightChain(Kiln::SceneObject* root);
    void DisableHighlightChain() { SetEnabled(false); }

    std::shared_ptr<Kiln::Material> m_HighlightMat;
    Kiln::Color m_DefaultHighLightColour = Kiln::Colors::kWhite;
    Kiln::Ref<SelectedPrimitiveManager> m_SelectedPrimitiveManager;
    bool m_HighlightFace = true;
    bool m_HighlightChain = true;
    /// Nothing is drawn while this is set.
    bool m_ViewpointIsChanging = false;

private:
    void OnCreate() override;
    void OnDisable() override;

    void Draw() const;
    void DrawChain() const;
    void DrawPrimitive() const;

    std::vector<Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomElement>> m_HighlightedAtomElements;
    Kiln::Ref<Kiln::SceneObject> m_HighlightPrimitiveSource;
};

}  // namespace Orivale3D::DesignStudio::IFX
