#pragma once

#include <memory>
#include <vector>

#include "ui/panels/PanelGenericController.h"

namespace Kiln {
class Image;
struct Sprite;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {

/// A panel of choices that follow some tabs or headers, with a second preview on its tab.
class ToolPanelGenericTab : public PanelGenericController {
public:
    /// An id without a sprite counts as 0.
    void SetDefaultIcon(int id);

    /// The place of the first choice among the children of `m_GenericPanel`.
    int m_ChildStartIndex = 0;
    Kiln::Ref<Kiln::Transform> m_GenericPanel;
    Kiln::Ref<Kiln::Image> m_PreviewButtonMain;
    Kiln::Ref<Kiln::Image> m_PreviewButtonTab;
    std::vector<std::shared_ptr<Kiln::Sprite>> m_ButtonSprites;
};

}  // namespace Tarvanic::Orivale::UI
