#pragma once

#include <memory>
#include <vector>

#include "ui/panels/PanelGenericController.h"

namespace Kiln {
class Image;
struct Sprite;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {

class ToolbarController;

/// A panel of choices, one of which is current: its button is highlighted and its icon shows on the tool bar.
class ToolPanelGeneric : public PanelGenericController {
public:
    /// An id without a sprite counts as 0.
    void SetDefaultIcon(int id);

    Kiln::Ref<ToolbarController> m_ToolbarController;
    /// Its children are the choices' buttons.
    Kiln::Ref<Kiln::Transform> m_GenericPanel;
    Kiln::Ref<Kiln::Image> m_PreviewButton;
    std::vector<std::shared_ptr<Kiln::Sprite>> m_ButtonSprites;

private:
    void OnClosedViaBlocker() override;
};

}  // namespace Tarvanic::Orivale::UI
