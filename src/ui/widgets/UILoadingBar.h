#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kiln {
class Label;
class RectTransform;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {

/// A progress bar with an optional title, hidden until it is needed.
class UILoadingBar : public Kiln::Component {
public:
    void EnableLoadingBar(std::string title);
    /// From 0 to 1.
    void SetLoadingBar(float value);
    void SetLoadingBar(float value, std::string title);
    void DisableLoadingBar() { Object().SetActive(false); }

    /// Stretched between its anchors.
    Kiln::Ref<Kiln::RectTransform> m_FillRectTransform;
    Kiln::Ref<Kiln::Label> m_LoadingBarTitle;

private:
    void OnCreate() override { Object().SetActive(m_IsWanted); }

    bool m_IsWanted = false;
};

}  // namespace Tarvanic::Orivale::UI
