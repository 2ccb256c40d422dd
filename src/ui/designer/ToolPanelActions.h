#pragma once

#include <memory>
#include <vector>

#include "ui/panels/PanelGenericController.h"

namespace Kiln {
class Image;
struct Sprite;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {

class ButtonIconBlock;

/// Shapes and tools on two tabs of one panel, which opens on the tab of the last choice.
class ToolPanelActions : public PanelGenericController {
public:
    void EnableThisPanel(bool enableBlur) override;
    /// `id` is a shape type or a tool function.
    void SetDefaultIcon(int id, bool isShape);
    void SetAttachCloneState(bool cloneAvailable);
    void SwitchToShapes() { UpdateButtons(true); }
    void SwitchToTools() { UpdateButtons(false); }
    void UpdateButtons(bool showShapes);

    Kiln::Ref<Kiln::Image> m_PreviewButton;
    Kiln::Ref<ButtonIconBlock> m_AttachCloneButton;
    Kiln::Ref<ButtonIconBlock> m_TabShapesButton;
    Kiln::Ref<ButtonIconBlock> m_TabToolsButton;
    /// The solids' buttons, then the frames'.
    Kiln::Ref<Kiln::Transform> m_ShapePanel;
    Kiln::Ref<Kiln::Transform> m_FunctionPanel;
    std::vector<std::shared_ptr<Kiln::Sprite>> m_ShapeSprites;
    std::vector<std::shared_ptr<Kiln::Sprite>> m_FunctionSprites;

private:
    bool m_LastActionWasShape = true;
};

}  // namespace Tarvanic::Orivale::UI
