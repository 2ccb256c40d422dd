#pragma once

#include "engine/scene/Component.h"
#include "foundation/geometry/CameraControllerCache.h"

class DynamicGroundMesh;
class HBAO;

namespace Kiln {
class Camera;
}

namespace Orivale3D::DesignStudio::IFX {
class CameraPostRender;
}

namespace TarvanicStudios::Orivale::AtomBehaviours {
class PlaceDefaultPrimitive;
}

namespace TarvanicStudios::Orivale::Behaviours {
class AppModeController;
}

namespace Tarvanic::Orivale::Interaction {

class InteractionManager;

/// Orbits its camera about a focus point, eases towards new views and reports when the view starts and stops moving.
///
/// The rig is three transforms, each under the one before: the focus point, the pivot that turns, and the camera.
class CameraController : public Kiln::Component {
public:
    using CameraPropertiesCache = CameraControllerCache;

    static constexpr float kMinDistance = 2;
    static constexpr float kMaxFocusDistance = 64;

    // The user's own motion, which lasts until `UserControlEnded`. Deltas are in pixels.

    void RotateCamera(const Kiln::Vector2& delta);
    void TranslateCamera(const Kiln::Vector2& delta, bool isVertical = false);
    /// Positive moves closer.
    void ZoomCamera(float delta);
    /// One frame of the replay's orbit.
    void AutoRotateCamera();
    void SetAutoRotateCameraStartPoint();

    // Views that the camera eases to. Without a target they fit the whole design.

    void DynamicFocusViewPoint(float minCamDist = kMinDistance, float maxCamDist = kMaxFocusDistance);
    void DynamicFocusViewPoint(Kiln::Transform* target, float minCamDist, float maxCamDist);
    /// Turns to the standard angle at once, then eases to fit.
    void DynamicFocusViewPointOblique();
    void AutoFocusOnPrimitive(const Kiln::SceneObject& atom, bool useCenter, bool zoomToPrimitive);
    void AutoFocusOnSceneObject(const Kiln::SceneObject& object);

    // Views that apply at once.

    void ResetCamera();
    /// Looks away from the design, from far below the ground.
    void InstantFocusViewPointOffScene();
    /// Fits the design from the given angle; orthographic when `isoMode` is set.
    void InstantFocusViewPointCustom(float pan, float pitch, bool isoMode, float minCamDist, float maxCamDist);
    /// Shows the current pan, pitch, distance and position, and ends any easing.
    void AssignViewPointObjects(bool forceUpdateHBAO);

    // Saved views. Restoring one also returns the camera to perspective.

    CameraPropertiesCache CameraCacheViewPointToStruct() const;
    void CameraCacheViewPoint() { CameraCacheViewPoint(m_CameraPropertiesCache); }
    void CameraCacheViewPoint(CameraPropertiesCache& cache) const { cache = CameraCacheViewPointToStruct(); }
    void CameraRestoreViewPoint() { CameraRestoreViewPoint(m_CameraPropertiesCache); }
    void CameraRestoreViewPoint(const CameraPropertiesCache& cache);

    void SetViewPointIsDirty();
    void SetViewPointIsStatic();
    void UserControlBegin();
    void UserControlEnded();
    bool IsViewPointChanging() const { return m_ViewPointIsChanging; }
    bool IsUserControlled() const { return m_ViewPointUserControlled; }
    /// Asks for one ambient-occlusion render in this frame.
    void ForceHBAORender();
    void LogCameraInfo() const;

    float m_TranslationSpeed = 0.04f;  ///< Units a pixel, at a distance of 100.
    float m_RotationSpeed = 360;       ///< Degrees for a drag across the whole screen.
    float m_ZoomSpeed = 8;
    float m_MaxDistance = 64;
    Kiln::Ref<Kiln::Transform> m_CamXformPivot;
    Kiln::Ref<Kiln::Transform> m_CamXformPosition;
    Kiln::Ref<Kiln::Transform> m_CreationRoot;
    bool m_ClampCameraRotation = true;  ///< Keeps pan and pitch within one turn.
    bool m_OverrideEventMask = true;    ///< When off, the camera's event mask is 0 while this is enabled.

    float m_Pan = 45;
    float m_Pitch = 45;
    float m_CamCurrentDistance = 8;
    float m_TargetCameraDistance = 5;
    Kiln::Vector3 m_CamCurrentPosition;
    Kiln::Vector3 m_TargetCameraPosition;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// These two return whether there was still some way to go.
    bool EaseDistance(float deltaTime);
    bool EaseFocusPoint(float deltaTime);
    void RunDeveloperAids();
    void ApplyRotation();
    void ApplyDistance();
    void SetView(const CameraPropertiesCache& view, bool forceUpdateHBAO);

    Kiln::Ref<Kiln::Camera> m_Camera;
    Kiln::Ref<HBAO> m_HBAO;
    Kiln::Ref<TarvanicStudios::Orivale::Behaviours::AppModeController> m_AppModeController;
    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::PlaceDefaultPrimitive> m_PlaceDefaultPrimitive;
    Kiln::Ref<InteractionManager> m_InteractionManager;
    Kiln::Ref<DynamicGroundMesh> m_DynamicGroundMesh;
    Kiln::Ref<Orivale3D::DesignStudio::IFX::CameraPostRender> m_CameraPostRender;

    CameraPropertiesCache m_CameraPropertiesCache;
    Kiln::LayerMask m_OwnEventMask = 0;
    bool m_ViewPointIsChanging = false;
    bool m_ViewPointUserControlled = false;
};

}  // namespace Tarvanic::Orivale::Interaction
