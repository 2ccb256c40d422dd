#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale {

namespace IO {
class SaveExampleTrophiesToGallery;
}

/// Shows the title for a moment, installs the shipped designs and leaves for the designer or the gallery. Early in the
/// wait, Tab or three fingers stop it and bring up the override buttons; one finger skips it.
class Loader : public Kiln::Component {
public:
    /// Goes on with the default settings, and with the gallery's sharing options.
    void ResetApplication();
    void ContinueApplication();
    /// The tenth press switches the debug mode on for this run.
    void SetDebugMode();

    Kiln::Ref<Kiln::SceneObject> m_OverrideButtons;
    /// Seconds left to wait.
    float m_Duration = 1;
    /// The buttons can be asked for while more than this is left.
    float m_InteractDuration = 1;
    Kiln::Ref<IO::SaveExampleTrophiesToGallery> m_SaveExampleTrophiesToGallery;

private:
    void OnFirstFrame() override;

    Kiln::Routine CheckUserInput();
    bool AcceptsPress() const;
    void LoaderComplete();
    void LoaderCopyExamples();
    void LoaderCopyShortlist();
    static void LoadNextScene();

    int m_TriggerDebugAppMode = 0;
    bool m_IsComplete = false;
};

}  // namespace Tarvanic::Orivale
