#pragma once

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::UI {

/// A pop-up that fades in when it is enabled and, asked to close, fades out and removes itself.
class PopupControllerBase : public Kiln::Component {
public:
    void ClosePopup();
    /// For controls that must not act on the very touch that opened the pop-up.
    void ClosePopupDelayed();
    void ClosePopupImmediately();
    /// True once the opening fade has ended.
    bool IsPopupShown() const { return m_IsShown; }
    bool IsPopupClosing() const { return m_IsClosing; }

    Kiln::Ref<Kiln::SceneObject> m_TargetPanel;
    float m_FadeDuration = 0.3F;
    float m_PreventCloseDuration = 1;
    /// Closing deactivates the target panel instead of destroying the pop-up's object.
    bool m_DeactivateDontDestroy = false;
    bool m_ScalarMatchByOreintation = true;

protected:
    /// An override must call this.
    virtual void FinaliseClosePopup();
    virtual void PopupAwake() {}
    virtual void PopupIsClosed();
    virtual void PopupIsShown();

    /// Starts closing. False if it was closing already, so that only the first answer to a question counts.
    bool CloseWithAnswer();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool m_IsShown = false;
    bool m_IsClosing = false;
    double m_OpenTimeStamp = -1;
};

}  // namespace Tarvanic::Orivale::UI
