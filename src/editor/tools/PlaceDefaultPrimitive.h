#pragma once

#include <functional>
#include <optional>

#include "editor/atoms/AtomElement.h"
#include "engine/scene/Component.h"

class SelectedPrimitiveManager;

namespace Orivale::EnumEventAssets {
template <class Enum>
class EnumEventAsset;
}

namespace Orivale3D::DesignStudio::IFX {
class CameraPostRender;
}

namespace Tarvanic::Orivale {
class TrophyProject;
}

namespace Tarvanic::Orivale::Interaction {
class CameraController;
}

namespace Tarvanic::Orivale::UI {
class ButtonIconBlock;
class DialogPopupController;
class ToolPanelChainOptions;
class ToolPanelGeneric;
}  // namespace Tarvanic::Orivale::UI

namespace TarvanicStudios::Orivale::AtomBehaviours {

class AtomCloneDetatch;
class AtomManager;

/// Holds the active tool and shape and turns a tap into that tool's edit. No tool acts while a design is loading.
class PlaceDefaultPrimitive : public Kiln::Component {
public:
    enum class ToolFunction {
        Platonic,
        Erase,
        SwapMesh,
        Position,
        Rotate,
        Alignment,
        Reset,
        ChainErase,
        ChainClone,
        ChainAttach,
    };

    /// The index of a tool's icon in the tool preview; -1 for `SwapMesh`.
    static int RemapToolFunctionToSprite(ToolFunction tool);

    ToolFunction ActiveFunction() const { return m_ActiveFunction; }
    PlatonicTypes ActiveShape() const { return m_ActiveDrawPlatonicType; }
    /// Numbers the shapes and, after them, the other tools.
    int GetIconIndexFromActive() const;

    void SetFunction(ToolFunction tool);
    void SetFunction(int tool) { SetFunction(static_cast<ToolFunction>(tool)); }
    void SetFunction(const ::Orivale::EnumEventAssets::EnumEventAsset<ToolFunction>& tool);
    /// Also chooses the tool that adds shapes.
    void SetPrimitive(PlatonicTypes shape);
    void SetPrimitive(int shape) { SetPrimitive(static_cast<PlatonicTypes>(shape)); }
    void SetPrimitive(const ::Orivale::EnumEventAssets::EnumEventAsset<PlatonicTypes>& shape);
    void SetShapeSize(int index);

    /// Applies the active tool, once the atom under the tap, if any, has been selected.
    void AddPrimitiveOrDelete(const Kiln::Vector2& screenPosition);
    /// Adds the active shape or a copy of the clone source, on the selected face or else on the ground.
    void AddPrimitive(const Kiln::Vector2& screenPosition);

    // These act on the selected atom, if there is one.

    void DeletePrimitive();
    void SwapToAlternateMesh();
    void SwitchVertexAnchor();
    void SwapToNextRotation();
    void SwapToNextAlignment();
    void ResetAtomProps();
    void HierarchicalScaling();

    // The chain tools highlight the chain and ask before they act.

    void UIRequestEraseChain(Kiln::SceneObject& root);
    void UIRequestCloneChain(Kiln::SceneObject& root);
    void UICallbackEraseClone(bool confirmed, Kiln::SceneObject* root);
    void UICallbackChainClone(bool confirmed, Kiln::SceneObject* root);
    /// Without a root these two take the selected atom.
    void DeletePrimitiveChain(Kiln::SceneObject* rootObjectToErase = nullptr);
    void DetachClonePrimitiveChain(Kiln::SceneObject* rootObjectToClone = nullptr);

    void DebugAtomUnderMouse();

    Kiln::Ref<Tarvanic::Orivale::UI::ButtonIconBlock> m_AttachCloneButton;
    Kiln::Ref<Tarvanic::Orivale::UI::ToolPanelGeneric> m_ToolSelectPreview;
    Kiln::Ref<Tarvanic::Orivale::UI::ToolPanelGeneric> m_ShapeSelectPreview;
    Kiln::Ref<Tarvanic::Orivale::UI::ToolPanelGeneric> m_ShapeSizePreview;
    Kiln::Ref<Tarvanic::Orivale::UI::ToolPanelChainOptions> m_ChainOptionsSubPanel;

private:
    static constexpr int m_PlatonicTypeCount = Tarvanic::Orivale::Primitives::kShapeCount + 1;

    using ChainAnswer = void (PlaceDefaultPrimitive::*)(bool, Kiln::SceneObject*);

    void OnCreate() override;

    bool IsLoading() const;
    /// The atom that a tool is to act on: the given one or else the selected one, and none while a design is loading.
    Kiln::Transform* Subject(Kiln::SceneObject* given = nullptr) const;
    /// The ground point under the position, snapped if the user wants that.
    std::optional<Kiln::Vector3> GroundPoint(const Kiln::Vector2& screenPosition) const;
    /// These two work on the selected face when there is no ground point.
    void AddShape(const std::optional<Kiln::Vector3>& groundPoint);
    void AttachClone(const std::optional<Kiln::Vector3>& groundPoint);
    void MoveSelected(const std::function<void(Kiln::Transform&)>& move);
    void AskAboutChain(Kiln::SceneObject& root, const char* confirm, const char* cancel, ChainAnswer answer);
    void ShowCapDialog(const char* title) const;
    /// Redraws after an atom was changed, and marks the design modified.
    void ShowChange() const;
    /// Redraws after the selected atom left the design.
    void ForgetSelection() const;

    Kiln::Ref<AtomManager> m_AtomManager;
    Kiln::Ref<SelectedPrimitiveManager> m_SelectedPrimitiveManager;
    Kiln::Ref<Tarvanic::Orivale::Interaction::CameraController> m_CameraController;
    Kiln::Ref<AtomCloneDetatch> m_AtomCloneDetatch;
    Kiln::Ref<Orivale3D::DesignStudio::IFX::CameraPostRender> m_CameraPostRender;
    Kiln::Ref<Tarvanic::Orivale::UI::DialogPopupController> m_DialogPopupController;
    Kiln::Ref<Tarvanic::Orivale::TrophyProject> m_TrophyProject;

    ToolFunction m_ActiveFunction = ToolFunction::Platonic;
    PlatonicTypes m_ActiveDrawPlatonicType = PlatonicTypes::HexahedronSolid;
};

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
