/*
 * Moves an orbiting camera by keeping a current and a target value for both its distance and its
 * focus point, and easing the first towards the second in each update. Focus requests write only
 * the targets, while instant views write the current values and copy them to the targets so that
 * nothing is left to ease. Two flags, one for easing and one for the user's own motion, together
 * decide whether the view counts as moving. That state drives the ambient occlusion, the ground's
 * shadow distance and the notices sent to the app mode controller.
 */
#include "editor/interaction/CameraController.h"

#include <cmath>

#include "editor/atoms/AtomElement.h"
#include "editor/interaction/InteractionManager.h"
#include "editor/project/AppModeController.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "editor/tools/PlaceDefaultPrimitive.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/time/TimeEx.h"
#include "presentation/camera/CameraBounds.h"
#include "presentation/effects/HBAO.h"
#include "presentation/stage/CameraPostRender.h"
#include "presentation/stage/DynamicGroundMesh.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::Interaction {
namespace {

namespace CameraBounds = TarvanicStudios::Features::CameraMethods::CameraBounds;
using namespace TarvanicStudios::Orivale::AtomBehaviours;
using Orivale3D::DesignStudio::IFX::IFXRefreshMode;
namespace TimeEx = TarvanicStudios::Core::Utilities::TimeEx;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr CameraController::CameraPropertiesCache kStandardView{.pan = 45, .pitch = 45, .zoomDistance = 5};
constexpr float kMagnifiedDistance = 2.2f;
constexpr float kSlowestTranslation = 0.001f;
// At this distance `TranslateCamera` would reach the full `m_TranslationSpeed`.
constexpr float kFastestTranslationDistance = 100;
constexpr float kMaxReplayPitch = 160;

}  // namespace

void CameraController::OnCreate() {
    m_Camera = GetComponent<Kiln::Camera>();
    m_HBAO = GetComponent<HBAO>();
    m_AppModeController = Kiln::FindComponent<TarvanicStudios::Orivale::Behaviours::AppModeController>();
    m_PlaceDefaultPrimitive = Kiln::FindComponent<PlaceDefaultPrimitive>();
    m_InteractionManager = Kiln::FindComponent<InteractionManager>();
    m_DynamicGroundMesh = Kiln::FindComponent<DynamicGroundMesh>();
    m_CameraPostRender = Kiln::FindComponent<Orivale3D::DesignStudio::IFX::CameraPostRender>();

    ApplyDistance();
    ApplyRotation();
    // Both values start from where the rig stands, so the first update finds no focus travel to
    // ease. The distance does ease at start-up when its current and target values differ, as the
    // defaults of 8 and 5 do.
    m_CamCurrentPosition = m_TargetCameraPosition = m_CamXformPosition->LocalPosition();
    // Saved whether or not it is replaced, because `OnDisable` restores it unconditionally.
    m_OwnEventMask = m_Camera->m_EventMask;
    if (!m_OverrideEventMask) m_Camera->m_EventMask = 0;
}

void CameraController::OnDisable() {
    m_Camera->m_EventMask = m_OwnEventMask;
}

void CameraController::OnUpdate() {
    RunDeveloperAids();

    const float deltaTime = TimeEx::TimeDeltaClamped();
    // Each easing is called in its own statement; joined by `||`, a running zoom would hold up the
    // focus point.
    const bool zooming = EaseDistance(deltaTime);
    const bool travelling = EaseFocusPoint(deltaTime);
    // Compares this frame with the flag from the last one, so the end of a movement is reported
    // once. The flag must therefore be updated after this line.
    if (m_ViewPointIsChanging && !zooming && !travelling) SetViewPointIsStatic();
    m_ViewPointIsChanging = zooming || travelling;

    const bool moving = m_ViewPointIsChanging || m_ViewPointUserControlled;
    if (m_HBAO) {
        const IFXRefreshMode refresh = CustomSettings::Settings().CapIFXHBAORefreshMode;
        // In any mode other than `Never` and `Always`, the effect is off while the view moves and
        // returns once it rests.
        m_HBAO->SetEnabled(refresh != IFXRefreshMode::Never && (refresh == IFXRefreshMode::Always || !moving));
    }
    if (moving && m_DynamicGroundMesh) m_DynamicGroundMesh->UpdateShadowDistance(Transform().Position());
    // Sent in every frame at rest, unlike the single report from `SetViewPointIsStatic`.
    if (!moving && m_AppModeController) m_AppModeController->ViewPointIsCurrentlyStatic();
}

void CameraController::RunDeveloperAids() {
    if (Kiln::Input::WasKeyPressed(Kiln::Key::MouseRight)) m_PlaceDefaultPrimitive->DebugAtomUnderMouse();
    if (Kiln::Input::WasKeyPressed(Kiln::Key::MouseMiddle)) m_DynamicGroundMesh->ShowShadowBounds();
}

bool CameraController::EaseDistance(float deltaTime) {
    const auto& settings = CustomSettings::Settings();
    // Magnify mode replaces the goal without touching `m_TargetCameraDistance`, so leaving the
    // mode eases back to the earlier distance.
    const float target = m_InteractionManager->magnifyMode() ? kMagnifiedDistance : m_TargetCameraDistance;
    if (std::abs(m_CamCurrentDistance - target) <= settings.MinZoomDistanceLerp) {
        // Closes the last small gap in the number only; the transform is not moved.
        m_CamCurrentDistance = target;
        return false;
    }
    // Each step covers a share of what remains, so the motion slows as it nears the goal. From 8
    // towards 5 with a share of 0.1 it goes to 7.7, then to 7.43. The tolerance above is what ends
    // it.
    m_CamCurrentDistance = Kiln::Lerp(m_CamCurrentDistance, target, deltaTime * settings.CameraZoomLerpSpeed);
    ApplyDistance();
    return true;
}

bool CameraController::EaseFocusPoint(float deltaTime) {
    const auto& settings = CustomSettings::Settings();
    // `glm::distance` gives the plain distance, so the setting is compared in scene units, not in
    // squared ones.
    const bool moving = glm::distance(m_CamCurrentPosition, m_TargetCameraPosition) > settings.MinFocusSqDistanceLerp;
    m_CamCurrentPosition =
        moving ? Kiln::Lerp(m_CamCurrentPosition, m_TargetCameraPosition, deltaTime * settings.CameraPosLerpSpeed)
               : m_TargetCameraPosition;
    m_CamXformPosition->SetLocalPosition(m_CamCurrentPosition);
    return moving;
}

void CameraController::ApplyRotation() {
    m_CamXformPivot->SetLocalEulerAngles({m_Pitch, m_Pan, 0});
}

// The camera sits behind the pivot on its local z axis, so turning the pivot alone swings it
// around the focus point.
void CameraController::ApplyDistance() {
    Transform().SetLocalPosition({0, 0, -m_CamCurrentDistance});
}

void CameraController::RotateCamera(const Kiln::Vector2& delta) {
    // Each axis is divided by its own screen size: at the default speed, dragging 480 pixels
    // across a screen 1920 wide turns the pan by 90 degrees.
    const Kiln::Vector2 turn = m_RotationSpeed * delta / Kiln::Screen::Size();
    m_Pan += turn.x;
    m_Pitch -= turn.y;
    if (m_ClampCameraRotation) {
        // `fmod` keeps the sign: 370 becomes 10 and -370 becomes -10, so both angles stay between
        // -360 and 360, not between 0 and 360.
        m_Pan = std::fmod(m_Pan, 360.f);
        m_Pitch = std::fmod(m_Pitch, 360.f);
    }
    ApplyRotation();
    UserControlBegin();
}

void CameraController::TranslateCamera(const Kiln::Vector2& delta, bool /*isVertical*/) {
    // Panning slows as the camera gets closer. At the default speed, a distance of 8 gives 0.001 +
    // 0.039 * 0.08, about 0.0041 units a pixel.
    const float speed =
        Kiln::Lerp(kSlowestTranslation, m_TranslationSpeed, m_CamCurrentDistance / kFastestTranslationDistance);
    // The offset is turned by the pivot, so it runs along the view's own axes, and it is negated
    // to move the focus point against the drag.
    m_CamCurrentPosition += m_CamXformPivot->LocalRotation() * Kiln::Vector3(-delta, 0) * speed;
    // The target has to follow, or the next update would ease the camera back to where the drag
    // began.
    m_TargetCameraPosition = m_CamCurrentPosition;
    m_CamXformPosition->SetLocalPosition(m_CamCurrentPosition);
    UserControlBegin();
}

void CameraController::ZoomCamera(float delta) {
    // Changes only the target, and `OnUpdate` eases towards it. From 5, a delta of 1 at the
    // default speed of 8 would give -3 and is held at 2.
    m_TargetCameraDistance = Kiln::Clamp(m_TargetCameraDistance - m_ZoomSpeed * delta, kMinDistance, m_MaxDistance);
    UserControlBegin();
}

void CameraController::AutoRotateCamera() {
    UserControlBegin();
    const float deltaTime = TimeEx::TimeDeltaClamped();
    // Despite their names, the step settings are multiplied by the elapsed time, so they act as
    // rates and the orbit's speed does not depend on the frame rate.
    m_Pitch =
        Kiln::Clamp(m_Pitch + CustomSettings::Settings().WatchPerFramePitchStep * deltaTime, 0.f, kMaxReplayPitch);
    m_Pan += CustomSettings::Settings().WatchPerFrameRotationStep * deltaTime;
    // Wraps by a single turn, 365 to 5 and -5 to 355, which is enough as long as one step stays
    // under 360 degrees.
    if (m_Pan > 360) m_Pan -= 360;
    if (m_Pan < 0) m_Pan += 360;
    ApplyRotation();
}

void CameraController::SetAutoRotateCameraStartPoint() {
    m_Pitch = CustomSettings::Settings().WatchPerFrameStartPitch;
    m_Pan = CustomSettings::Settings().WatchPerFrameStartPan;
    ApplyRotation();
}

void CameraController::DynamicFocusViewPoint(float minCamDist, float maxCamDist) {
    DynamicFocusViewPoint(m_CreationRoot, minCamDist, maxCamDist);
}

void CameraController::DynamicFocusViewPoint(Kiln::Transform* target, float minCamDist, float maxCamDist) {
    if (!target) return;
    // Writes the fitted focus point and distance straight into the targets, so the distance must
    // be clamped afterwards.
    CameraBounds::FitViewToScene(*m_Camera, *target, m_TargetCameraPosition, m_TargetCameraDistance,
                                 CameraBounds::eFocusMethod::Max);
    m_TargetCameraDistance = Kiln::Clamp(m_TargetCameraDistance, minCamDist, maxCamDist);
    SetViewPointIsDirty();
}

// Angle and distance jump, but the focus point is left where it is and eases to its new place.
void CameraController::DynamicFocusViewPointOblique() {
    m_Pan = kStandardView.pan;
    m_Pitch = kStandardView.pitch;
    m_CamCurrentDistance = kStandardView.zoomDistance;
    ApplyRotation();
    ApplyDistance();  // no easing would do it if the design happened to fit at this very distance
    DynamicFocusViewPoint();
}

void CameraController::AutoFocusOnPrimitive(const Kiln::SceneObject& atom, bool useCenter, bool zoomToPrimitive) {
    // With automatic focus off the view stays put, but ambient occlusion is still asked for once.
    if (!CustomSettings::Settings().AutoFocus) return ForceHBAORender();
    const Kiln::Transform& pose = atom.Transform();
    const Kiln::Vector3 center =
        Primitives::PlatonicDatabase::GetPlatonicData(AtomElement::Of(pose)._atomTypeID)._meshCenter;
    // The shape's centre is an offset in the atom's own axes, so it is turned with the atom before
    // being added. `useCenter` takes half of it: an offset of 2 along one axis moves the focus by
    // 1.
    m_TargetCameraPosition = pose.Position() + pose.TransformDirection(useCenter ? center / 2.f : center);
    if (zoomToPrimitive) m_TargetCameraDistance = kMinDistance;
    SetViewPointIsDirty();
}

void CameraController::AutoFocusOnSceneObject(const Kiln::SceneObject& object) {
    if (!CustomSettings::Settings().AutoFocus) return ForceHBAORender();
    m_TargetCameraPosition = object.Transform().Position();
    SetViewPointIsDirty();
}

void CameraController::ResetCamera() {
    SetView(kStandardView, true);
}

void CameraController::InstantFocusViewPointOffScene() {
    // The distance of 0 lies below `kMinDistance` and is accepted because `SetView` does not
    // clamp.
    SetView({.pan = 45, .pitch = 90, .zoomDistance = 0, .camCurrentPosition = {0, -100, 0}}, false);
}

void CameraController::InstantFocusViewPointCustom(float pan, float pitch, bool isoMode, float minCamDist,
                                                   float maxCamDist) {
    // Set before the fit, which is handed this same camera.
    m_Camera->m_Orthographic = isoMode;
    CameraPropertiesCache view{.pan = pan, .pitch = pitch};
    CameraBounds::FitViewToScene(*m_Camera, *m_CreationRoot, view.camCurrentPosition, view.zoomDistance,
                                 CameraBounds::eFocusMethod::Max);
    view.zoomDistance = Kiln::Clamp(view.zoomDistance, minCamDist, maxCamDist);
    // The orthographic size follows from the clamped distance, so the limits apply to both
    // projections: a distance of 20 gives a size of 10.
    if (isoMode) m_Camera->m_OrthographicSize = view.zoomDistance / 2;
    SetView(view, false);
}

void CameraController::SetView(const CameraPropertiesCache& view, bool forceUpdateHBAO) {
    m_Pan = view.pan;
    m_Pitch = view.pitch;
    m_CamCurrentDistance = view.zoomDistance;
    m_CamCurrentPosition = view.camCurrentPosition;
    AssignViewPointObjects(forceUpdateHBAO);
}

void CameraController::AssignViewPointObjects(bool forceUpdateHBAO) {
    // With the targets equal to the current values, the next update has nothing to ease outside
    // magnify mode.
    m_TargetCameraDistance = m_CamCurrentDistance;
    m_TargetCameraPosition = m_CamCurrentPosition;
    m_CamXformPosition->SetLocalPosition(m_CamCurrentPosition);
    ApplyDistance();
    ApplyRotation();
    if (forceUpdateHBAO) ForceHBAORender();
    SetViewPointIsDirty();
}

CameraController::CameraPropertiesCache CameraController::CameraCacheViewPointToStruct() const {
    // At rest the current distance is its target, while the camera stays where the easing left it, up to
    // MinZoomDistanceLerp nearer; a view kept is the one shown, so that bringing it back after a capture moves nothing.
    return {m_Pan, m_Pitch, -Transform().LocalPosition().z, m_CamCurrentPosition};
}

void CameraController::CameraRestoreViewPoint(const CameraPropertiesCache& cache) {
    m_Camera->m_Orthographic = false;
    SetView(cache, false);
}

void CameraController::SetViewPointIsDirty() {
    // Raised even for views that apply at once. The next update then sees a movement that has
    // ended and reports the view as static, which it would not do if the flag had stayed false.
    m_ViewPointIsChanging = true;
    if (m_CameraPostRender) m_CameraPostRender->m_ViewpointIsChanging = true;
    if (m_AppModeController) m_AppModeController->ViewPointChanging();
}

// Leaves `m_ViewPointIsChanging` alone; `OnUpdate` sets it right after this call.
void CameraController::SetViewPointIsStatic() {
    if (m_AppModeController) m_AppModeController->ViewpointIsStatic();
    if (m_CameraPostRender) m_CameraPostRender->m_ViewpointIsChanging = false;
}

void CameraController::UserControlBegin() {
    // Stays set until `UserControlEnded`, so the view counts as moving even in frames without
    // input. A caller that begins a motion must also end it.
    m_ViewPointUserControlled = true;
    if (m_AppModeController) m_AppModeController->ViewPointChanging();
}

void CameraController::UserControlEnded() {
    m_ViewPointUserControlled = false;
    // Reported at once. A zoom that is still easing carries on and reports its own end later.
    if (m_AppModeController) m_AppModeController->ViewpointIsStatic();
}

void CameraController::ForceHBAORender() {
    // The `Never` setting wins even over an explicit request.
    if (m_HBAO && CustomSettings::Settings().CapIFXHBAORefreshMode != IFXRefreshMode::Never)
        m_HBAO->SetRenderThisFrameHBAO(true);
}

void CameraController::LogCameraInfo() const {
    Kiln::Log::Info(
        "CameraController: CameraInfo\nCamera CullMask: {}\nCamera EventMask: {}\nCamera opaqueSortMode: {}\n"
        "Camera transparencySortMode: {}\n",
        static_cast<int>(m_Camera->m_CullingMask), static_cast<int>(m_Camera->m_EventMask), "Default", "Default");
}

}  // namespace Tarvanic::Orivale::Interaction
