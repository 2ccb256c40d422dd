#pragma once

#include <memory>
#include <optional>

#include "engine/core/Watched.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Camera;
class Material;
class RenderTexture;
}  // namespace Kiln

namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomMaterialManager;
}

/// While enabled, draws what the main camera sees in the ground plane before each of its renders, for the ground's
/// material to blend in.
class PlanarMirror : public Kiln::Component {
public:
    bool ShowsInPicture() const override { return true; }
    float ReflectionStrength() const { return m_ReflectionStrength; }
    void SetReflectionStrength(float strength);

    Kiln::Watched<std::shared_ptr<Kiln::Material>> m_Material;
    /// What shows the reflection. None is drawn while it is inactive.
    Kiln::Ref<Kiln::SceneObject> m_Surface;
    /// The longer side of the reflection in pixels. It is never larger than the camera's picture.
    Kiln::Watched<int> m_TextureSize = 1024;
    /// Whether the design's material is told when it is drawn mirrored.
    Kiln::Watched<bool> m_FlipMaterial = true;
    /// Optional. It stands upside down while the reflection is drawn.
    Kiln::Ref<Kiln::SceneObject> m_LightSource;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Reflect();
    void Aim(const Kiln::Camera& viewer);
    void SetFlipped(bool flipped) const;

    float m_ReflectionStrength = 1;
    std::optional<Kiln::Matrix4> m_LastView;
    int m_Samples = 0;  ///< that the reflection's picture was made with
    Kiln::Ref<Kiln::Camera> m_Viewer;
    Kiln::Ref<Kiln::Camera> m_Camera;
    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager> m_AtomMaterialManager;
};
