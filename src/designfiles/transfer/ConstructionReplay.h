#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {
class AtomManager;
}
namespace Tarvanic::Orivale::Interaction {
class CameraController;
}

namespace Tarvanic::Orivale::IO {

class ImportJob;

/// Shows a design being built, a few atoms at a time under an orbiting camera, and saves the frames if the settings ask
/// for that. Time runs at the replay's fixed rate for as long as this exists.
class ConstructionReplay {
public:
    ConstructionReplay(TarvanicStudios::Orivale::AtomBehaviours::AtomManager& atoms,
                       Interaction::CameraController& camera);
    ~ConstructionReplay();
    ConstructionReplay(const ConstructionReplay&) = delete;
    ConstructionReplay& operator=(const ConstructionReplay&) = delete;

    /// Reads the whole job and completes its atoms. A touch hurries it.
    Kiln::Routine Build(ImportJob& job);
    /// Goes on orbiting the finished design for a while, then gives time back its usual pace and logs the replay.
    Kiln::Routine Admire();

private:
    Kiln::Routine Orbit(float seconds, bool refits);
    void ShowStartView() const;
    void FitView() const;
    void CaptureFrame();
    void RestoreTiming();

    Kiln::Ref<TarvanicStudios::Orivale::AtomBehaviours::AtomManager> m_AtomManager;
    Kiln::Ref<Interaction::CameraController> m_Camera;
    std::string m_FrameFolder;
    double m_StartTime;
    int m_FrameNumber = 0;
    bool m_TimingRestored = false;
};

}  // namespace Tarvanic::Orivale::IO
