/*
 * Simulates the building of the design at a fixed time step and samples the simulated camera into
 * keys. A temporary path object holds the clock, the view and the bounds of the atoms added so
 * far: Construct grows the bounds, FollowDesign eases the view towards them, and AddKey copies the
 * view into the animation. The order matters: a key at time zero, construction, lingering, then a
 * closing key.
 */
#include "presentation/timelapse/ProceduralAnimatorLegacy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/camera/CameraBounds.h"
#include "presentation/timelapse/TimeLapseAnimation.h"
#include "presentation/timelapse/TimeLapseAtomControl.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::TimeLapse {
namespace {

namespace CameraBounds = TarvanicStudios::Features::CameraMethods::CameraBounds;

constexpr float kFitModifier = 0.75F;
constexpr float kMaxPitch = 160;

const auto& Settings() {
    return TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings();
}

int DivideOrZero(int dividend, int divisor) {
    return divisor > 0 ? dividend / divisor : 0;
}

// Division rounds down, so a fixed frame count can give more steps than asked for: 364 atoms over
// 100 frames is 3 atoms a step and 122 steps. The minimum of 1 matters because Construct's loop
// would not advance with a step of 0.
int AtomsPerStep(int atomCount) {
    return std::max(1, Settings().WatchUseFixedFrameCount ? DivideOrZero(atomCount, Settings().WatchFixedFrameCount)
                                                          : std::min(Settings().WatchPerFrameNumOfAtoms, atomCount));
}

}  // namespace

float ProceduralAnimatorLegacy::PopulateAnimation(TimeLapseAnimation& animation, TimeLapseAtomControl& atoms,
                                                  const Kiln::Camera& camera, int quantizedKeyCount) {
    LogWatchConstruction();
    animation.ClearKeyFrames();

    ProceduralAnimatorLegacy path{animation, camera};
    path.AddKey();
    const int keys = path.Construct(atoms, quantizedKeyCount);
    // Taken before Linger moves the clock on, because the end offset is the share of the length
    // after construction: 9 seconds of building and 1 of lingering give 1 - 9 / 10, or 0.1.
    const float constructionTime = path.m_Time;
    path.Linger();
    path.AddKey();

    atoms.SetRenderersCacheVisibleState(true);
    atoms.SetEndOffset(path.m_Time > 0 ? 1 - constructionTime / path.m_Time : 0);
    Kiln::Log::Info("Atoms: {}  Frames: {}  timer: {}  deltaTime: {}  KeyCount: {}", atoms.NumberOfAtoms(),
                    path.m_Frames, path.m_Time, path.m_DeltaTime, keys + 1);
    return path.m_Time;
}

ProceduralAnimatorLegacy::ProceduralAnimatorLegacy(TimeLapseAnimation& animation, const Kiln::Camera& camera)
    : m_Animation(animation),
      m_Camera(camera),
      m_DeltaTime(1 / static_cast<float>(std::max(Settings().WatchFixedFramerate, 1))),
      m_Pan(Settings().WatchPerFrameStartPan),
      m_Pitch(Settings().WatchPerFrameStartPitch) {
    DynamicFocusViewPoint();
    m_Distance = m_TargetDistance;
    m_Position = m_TargetPosition;
}

int ProceduralAnimatorLegacy::Construct(const TimeLapseAtomControl& atoms, int quantizedKeyCount) {
    const int total = atoms.NumberOfAtoms();
    const int perStep = AtomsPerStep(total);
    // The spacing between keys, in atoms. For 364 atoms and 10 keys it is 36, so keys follow the
    // first step and then the steps that reach 36, 72 and so on; a spacing of 0 adds a key at each
    // step.
    const int keySpacing = DivideOrZero(total, quantizedKeyCount);

    int keys = 0;
    for (int shown = 0; shown < total;) {
        for (const auto& atom : atoms.Atoms().subspan(shown, std::min(perStep, total - shown))) {
            // A destroyed atom adds no bounds but still uses up its place, which keeps this count
            // in line with the one that TimeLapseAtomControl shows.
            if (!atom) continue;
            if (!m_Built) m_Built = atom->WorldBounds();
            m_Built->Encapsulate(atom->WorldBounds());
        }
        shown += perStep;
        FollowDesign();
        // During this wait the camera turns, but neither its distance nor its focus moves. The
        // wait rounds up to whole frames: 0.05 seconds at 30 frames a second takes 2.
        for (float delay = Settings().WatchPerFrameSecondsDelay; delay > 0; delay -= m_DeltaTime) {
            AutoRotateCamera();
            AdvanceFrame();
        }
        if (shown >= keys * keySpacing) {
            AddKey();
            ++keys;
        }
    }
    return keys;
}

void ProceduralAnimatorLegacy::Linger() {
    for (float delay = Settings().WatchPerFrameEndDelay; delay > 0; delay -= m_DeltaTime) FollowDesign();
}

void ProceduralAnimatorLegacy::FollowDesign() {
    AutoRotateCamera();
    DynamicFocusViewPoint();
    AutoCameraDistance();
    AutoCameraPosition();
    AdvanceFrame();
}

void ProceduralAnimatorLegacy::AdvanceFrame() {
    ++m_Frames;
    m_Time += m_DeltaTime;
}

void ProceduralAnimatorLegacy::AddKey() {
    m_Animation.AddKeyFrame(m_Time, m_Pan, m_Pitch, m_Distance, m_Position);
}

void ProceduralAnimatorLegacy::DynamicFocusViewPoint() {
    const Kiln::Bounds built = m_Built.value_or(Kiln::Bounds{});
    const float fit = CameraBounds::CalculateDistanceToFitScene(m_Camera, built.Size(), CameraBounds::eFocusMethod::Max,
                                                                kFitModifier);
    m_TargetDistance = Kiln::Clamp(fit, Settings().WatchMinCamDistance, Settings().WatchMaxCamDistance);
    m_TargetPosition = built.Center();
}

// Pitch is held within 0 to 160, but pan runs on without wrapping, so that the curve between two
// keys has no jump to turn back through.
void ProceduralAnimatorLegacy::AutoRotateCamera() {
    m_Pitch = std::clamp(m_Pitch + Settings().WatchPerFramePitchStep * m_DeltaTime, 0.0F, kMaxPitch);
    m_Pan += Settings().WatchPerFrameRotationStep * m_DeltaTime;
}

// Covers the fraction m_DeltaTime of the remaining gap: at 30 frames a second a gap of 30 shrinks
// to 29. The steps keep getting smaller, so the threshold is what ends the approach.
void ProceduralAnimatorLegacy::AutoCameraDistance() {
    const bool arrived = std::abs(m_Distance - m_TargetDistance) <= Settings().MinZoomDistanceLerp;
    m_Distance = arrived ? m_TargetDistance : glm::mix(m_Distance, m_TargetDistance, m_DeltaTime);
}

void ProceduralAnimatorLegacy::AutoCameraPosition() {
    const bool arrived = glm::distance(m_Position, m_TargetPosition) <= Settings().MinFocusSqDistanceLerp;
    m_Position = arrived ? m_TargetPosition : glm::mix(m_Position, m_TargetPosition, m_DeltaTime);
}

void ProceduralAnimatorLegacy::LogWatchConstruction() {
    const auto& settings = Settings();
    Kiln::Log::Info(
        "WatchUseFixedFrameCount: {}\n WatchFixedFrameCount: {}\n WatchFixedFramerate: {}\n "
        "WatchPerFrameNumOfAtoms: {}\n WatchPerFrameSecondsDelay: {}\n WatchPerFrameEndDelay: {}\n "
        "WatchPerFrameRotationStep: {}\n WatchPerFramePitchStep: {}\n WatchPerFrameStartPan: {}\n "
        "WatchPerFrameStartPitch: {}\n WatchMinCamDistance: {}\n WatchMaxCamDistance: {}\n ",
        settings.WatchUseFixedFrameCount ? "True" : "False", settings.WatchFixedFrameCount,
        settings.WatchFixedFramerate, settings.WatchPerFrameNumOfAtoms, settings.WatchPerFrameSecondsDelay,
        settings.WatchPerFrameEndDelay, settings.WatchPerFrameRotationStep, settings.WatchPerFramePitchStep,
        settings.WatchPerFrameStartPan, settings.WatchPerFrameStartPitch, settings.WatchMinCamDistance,
        settings.WatchMaxCamDistance);
}

}  // namespace Tarvanic::Orivale::TimeLapse
