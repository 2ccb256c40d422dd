#pragma once

#include <optional>

#include "engine/core/Bounds.h"

namespace Kiln {
class Camera;
}

namespace Tarvanic::Orivale::TimeLapse {

class TimeLapseAnimation;
class TimeLapseAtomControl;

/// Generates a time lapse's camera path by simulating the construction frame by frame, with the watch-construction
/// settings. It keeps the bounds of the growing design as it goes, so the cost is linear in the number of atoms.
class ProceduralAnimatorLegacy {
public:
    /// Replaces the animation's keys, sets the atoms' end offset and leaves them all shown. Returns the length in
    /// seconds.
    static float PopulateAnimation(TimeLapseAnimation& animation, TimeLapseAtomControl& atoms,
                                   const Kiln::Camera& camera, int quantizedKeyCount);
    static void LogWatchConstruction();

private:
    ProceduralAnimatorLegacy(TimeLapseAnimation& animation, const Kiln::Camera& camera);

    /// Returns the number of keys that it added.
    int Construct(const TimeLapseAtomControl& atoms, int quantizedKeyCount);
    void Linger();
    void FollowDesign();
    void AdvanceFrame();
    void AddKey();

    void DynamicFocusViewPoint();
    void AutoRotateCamera();
    void AutoCameraDistance();
    void AutoCameraPosition();

    TimeLapseAnimation& m_Animation;
    const Kiln::Camera& m_Camera;
    std::optional<Kiln::Bounds> m_Built;  ///< Of the atoms that have appeared.
    float m_DeltaTime;
    float m_Time = 0;
    int m_Frames = 0;
    float m_Pan;
    float m_Pitch;
    float m_Distance = 0;
    float m_TargetDistance = 0;
    Kiln::Vector3 m_Position{};
    Kiln::Vector3 m_TargetPosition{};
};

}  // namespace Tarvanic::Orivale::TimeLapse
