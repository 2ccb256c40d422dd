#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Watched.h"
#include "engine/render/Mesh.h"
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
    Kiln::Watched<bool> m_ViewpointIsChanging = false;

private:
    void OnCreate() override;
    void OnDisable() override;

    void Draw();
    void DrawChain();
    void DrawPrimitive() const;

    std::vector<Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomElement>> m_HighlightedAtomElements;
    Kiln::Ref<Kiln::SceneObject> m_HighlightPrimitiveSource;
    /// Where each atom of the chain stood, and as what shape, when `m_ChainOutline` was built.
    std::vector<std::pair<int, Kiln::Matrix4>> m_ChainOutlinePlacements;
    Kiln::Mesh m_ChainOutline{"ChainOutline"};
};

}  // namespace Orivale3D::DesignStudio::IFX
