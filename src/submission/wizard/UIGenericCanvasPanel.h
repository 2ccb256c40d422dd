#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Orivale::Submission {

/// A whole canvas that fades in and out.
class UIGenericCanvasPanel : public Kiln::Component {
public:
    /// `callback` runs when the fade has ended, unless the panel is hidden first.
    virtual void ShowPanel(std::function<void()> callback);
    virtual void HidePanel();

    float fadeDuration = 0.3F;
    bool deactivateOnAwake = true;
    bool destroyOnHidden = false;

protected:
    void OnCreate() override { Object().SetActive(!deactivateOnAwake); }

private:
    void HidePanelCallback();
};

}  // namespace Orivale::Submission
