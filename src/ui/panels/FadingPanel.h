#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::UI {

/// A panel that lives in its scene, starts closed, and fades its canvas group in and out.
class FadingPanel : public Kiln::Component {
public:
    float m_AnimDuration;

protected:
    explicit FadingPanel(float duration) : m_AnimDuration(duration) {}

    bool IsAnimating() const { return m_Fade; }
    /// Each abandons a fade that is running. Closing a closed panel does nothing.
    void Open();
    void Close();

private:
    virtual void OnClosing() {}
    /// The closing fade has ended.
    virtual void OnClosed() {}
    void OnFirstFrame() override;

    Kiln::Routine Fade(float from, float to);

    Kiln::RoutineHandle m_Fade;
    bool m_WasOpened = false;
};

}  // namespace Tarvanic::Orivale::UI
