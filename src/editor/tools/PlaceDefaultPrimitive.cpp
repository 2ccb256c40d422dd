/*
 * Turns a tap into an edit by the active tool. SelectedPrimitiveManager picks the atom beforehand;
 * AddPrimitiveOrDelete then dispatches on the tool, and Subject yields the atom to act on. Adding
 * works from the stored ray hit, or from a new ground ray when nothing is selected, while the
 * other edits go through AtomManager and then redraw. The chain tools take two steps: a request
 * highlights the chain and asks, and a callback acts on the answer. Cloning first fills a hidden
 * source, which the attach tool then copies into the design.
 */
#include "editor/tools/PlaceDefaultPrimitive.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "editor/atoms/AtomChains.h"
#include "editor/atoms/AtomCloneDetatch.h"
#include "editor/atoms/AtomManager.h"
#include "editor/interaction/CameraController.h"
#include "editor/project/TrophyProject.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "editor/strings/DesignerStrings.h"
#include "editor/tools/EnumEventAssets.h"
#include "editor/tools/SelectedPrimitiveManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "presentation/stage/CameraPostRender.h"
#include "settings/CustomSettings.h"
#include "settings/CustomSettingsAccessor.h"
#include "ui/designer/ButtonIconBlock.h"
#include "ui/designer/ToolPanelChainOptions.h"
#include "ui/designer/ToolPanelGeneric.h"
#include "ui/popups/DialogPopupController.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {
namespace {

namespace DesignerStrings = ::Orivale::LangaugeStrings::DesignerStrings;
using namespace Features::ApplicationSettings;
using Tarvanic::Orivale::TrophyProject;
using Tarvanic::Orivale::Interaction::CameraController;
using Tarvanic::Orivale::Primitives::PlatonicDatabase;
using enum PlaceDefaultPrimitive::ToolFunction;

constexpr int kRotationStepsPerTap = 3;

// Raises the project's unsaved state; the reason names the edit that caused it.
void MarkModified(const char* reason) {
    TrophyProject::SetTrophyIsDirtyState(reason, true);
}

// The preview panels are optional, so a designer without one simply shows no icon.
void ShowIcon(Tarvanic::Orivale::UI::ToolPanelGeneric* preview, int icon) {
    if (preview) preview->SetDefaultIcon(icon);
}

}  // namespace

// The components must be found before SetPrimitive runs, because it ends in SetFunction, which
// asks m_AtomCloneDetatch whether a clone is available once an attach button is set.
void PlaceDefaultPrimitive::OnCreate() {
    m_AtomManager = Kiln::FindComponent<AtomManager>();
    m_SelectedPrimitiveManager = Kiln::FindComponent<SelectedPrimitiveManager>();
    m_CameraController = Kiln::FindComponent<CameraController>();
    m_AtomCloneDetatch = Kiln::FindComponent<AtomCloneDetatch>();
    m_CameraPostRender = Kiln::FindComponent<Orivale3D::DesignStudio::IFX::CameraPostRender>();
    m_DialogPopupController = Kiln::FindComponent<Tarvanic::Orivale::UI::DialogPopupController>();
    m_TrophyProject = Kiln::FindComponent<TrophyProject>();
    ShowIcon(m_ShapeSizePreview, CustomSettings::Settings().AtomPrimitiveSizeIndex);
    SetPrimitive(PlatonicTypes::HexahedronSolid);
}

// The icon is the tool's place in this list, which differs from the enumerator's value: Reset is
// enumerator 6 but has icon 2. Reordering the list changes the icons shown.
int PlaceDefaultPrimitive::RemapToolFunctionToSprite(ToolFunction tool) {
    constexpr std::array kIcons{Platonic,  Erase,      Reset,      Position,   Rotate,
                                Alignment, ChainErase, ChainClone, ChainAttach};
    const auto icon = std::ranges::find(kIcons, tool);
    return icon == kIcons.end() ? -1 : static_cast<int>(icon - kIcons.begin());
}

int PlaceDefaultPrimitive::GetIconIndexFromActive() const {
    if (m_ActiveFunction == Platonic) return static_cast<int>(m_ActiveDrawPlatonicType);
    // Platonic is enumerator 0 and was handled above, so the other tools start at 1. As
    // m_PlatonicTypeCount is kShapeCount + 1, Erase gives kShapeCount + 1 and ChainAttach,
    // enumerator 9, gives kShapeCount + 9.
    return static_cast<int>(m_ActiveFunction) + m_PlatonicTypeCount - 1;
}

// The attach button is refreshed only here, so whatever fills the hidden clone area has to call
// this afterwards for the button to follow.
void PlaceDefaultPrimitive::SetFunction(ToolFunction tool) {
    m_ActiveFunction = tool;
    ShowIcon(m_ToolSelectPreview, RemapToolFunctionToSprite(tool));
    if (m_AttachCloneButton) m_AttachCloneButton->SetInteractable(m_AtomCloneDetatch->CloneAvailable());
}

void PlaceDefaultPrimitive::SetFunction(const ::Orivale::EnumEventAssets::EnumEventAsset_ToolFunction& tool) {
    SetFunction(tool.Value());
}

void PlaceDefaultPrimitive::SetPrimitive(PlatonicTypes shape) {
    m_ActiveDrawPlatonicType = shape;
    ShowIcon(m_ShapeSelectPreview, PlatonicDatabase::RemapPrimitiveToSprite(shape));
    SetFunction(Platonic);
}

void PlaceDefaultPrimitive::SetPrimitive(const ::Orivale::EnumEventAssets::EnumEventAsset_PlatonicType& shape) {
    SetPrimitive(shape.Value());
}

void PlaceDefaultPrimitive::SetShapeSize(int index) {
    CustomSettingsAccessor::SetAtomPrimitiveSizeIndex(index);
    // Reads the index back from the settings, so the icon shows what was stored rather than what
    // was asked for.
    ShowIcon(m_ShapeSizePreview, CustomSettings::Settings().AtomPrimitiveSizeIndex);
}

void PlaceDefaultPrimitive::AddPrimitiveOrDelete(const Kiln::Vector2& screenPosition) {
    Kiln::Transform* atom = Subject();
    // There is no default case: a number outside the enumeration, which the int overload of
    // SetFunction lets through, makes a tap do nothing.
    switch (m_ActiveFunction) {
        case Platonic:
        case ChainAttach: return AddPrimitive(screenPosition);
        case Erase: return DeletePrimitive();
        case SwapMesh: return SwapToAlternateMesh();
        case Position: return SwitchVertexAnchor();
        case Rotate: return SwapToNextRotation();
        case Alignment: return SwapToNextAlignment();
        case Reset: return ResetAtomProps();
        case ChainErase:
            if (atom) UIRequestEraseChain(atom->Object());
            return;
        case ChainClone:
            if (atom) UIRequestCloneChain(atom->Object());
            return;
    }
}

void PlaceDefaultPrimitive::AddPrimitive(const Kiln::Vector2& screenPosition) {
    // Subject also returns null while loading. Without this test that would pass for an empty
    // selection, and the shape would go to the ground.
    if (IsLoading()) return;
    std::optional<Kiln::Vector3> groundPoint;
    // The ground ray overwrites m_RayCastHitInfo, so it is cast only when nothing is selected.
    // With a selection the stored hit is still needed to find the face to build on.
    if (!Subject()) {
        groundPoint = GroundPoint(screenPosition);
        if (!groundPoint) return;
    }
    if (m_ActiveFunction == ChainAttach) {
        AttachClone(groundPoint);
    } else if (m_ActiveFunction == Platonic) {
        AddShape(groundPoint);
    }
}

// Without a ground point the stored hit must be that of the ray that picked the selected atom,
// since its object is dereferenced here.
void PlaceDefaultPrimitive::AddShape(const std::optional<Kiln::Vector3>& groundPoint) {
    const Kiln::RaycastHit& hit = m_SelectedPrimitiveManager->m_RayCastHitInfo;
    const Kiln::Vector3 scale = CustomSettings::Settings().AtomPrimitiveScalar;
    const Kiln::SceneObject* atom =
        groundPoint ? m_AtomManager->AddAtomToRoot(*groundPoint, m_ActiveDrawPlatonicType, scale)
                    : m_AtomManager->AddAtomToPrimitive(hit, *hit.object, m_ActiveDrawPlatonicType, scale, 0, 0, 0);
    // A null result is taken to mean that the design is full; nothing was added, so the view and
    // the modified state stay as they are.
    if (!atom) return ShowCapDialog(DesignerStrings::dlgAtomsExceedLimitsTitle);
    m_CameraController->AutoFocusOnPrimitive(*atom, false, false);
    MarkModified("AddPrimitive");
}

// Places the hidden source itself at the target and then has AtomManager copy it into the design.
// Both refusals come before the source is dereferenced or moved.
void PlaceDefaultPrimitive::AttachClone(const std::optional<Kiln::Vector3>& groundPoint) {
    if (!m_AtomCloneDetatch->CloneAvailable()) {
        return Kiln::Log::Warning("Unable to Clone, No Primitives in Hidden Clone Area");
    }
    if (m_AtomCloneDetatch->WillClongingExceedMaxPrimitives()) {
        return ShowCapDialog(DesignerStrings::dlgCloneExceedLimitsTitle);
    }
    Kiln::Transform& source = *m_AtomCloneDetatch->clonedAtom();
    if (groundPoint) {
        source.SetPosition(*groundPoint);
        // The source may still be turned from an earlier placement on a face, so the ground case
        // sets its rotation as well as its position.
        source.SetLocalEulerAngles(AtomManager::m_TurnTableAlignment);
        m_AtomManager->CloneAtomsToCreationRoot(source);
    } else {
        const Kiln::RaycastHit& hit = m_SelectedPrimitiveManager->m_RayCastHitInfo;
        AtomManager::CalculateAtomPlacement(hit, source, 0, 0, 0);
        m_AtomManager->CloneAtomsToCreationBegin(source, hit.object->Transform(), hit.triangleIndex, true);
    }
    m_CameraController->DynamicFocusViewPoint();
    MarkModified("AttachClone");
}

void PlaceDefaultPrimitive::DeletePrimitive() {
    if (Kiln::Transform* atom = Subject()) {
        m_AtomManager->DeleteAtom(*atom);
        // Clears the selection so that the next tool does not act on the deleted atom.
        ForgetSelection();
        MarkModified("DeletePrimitive");
    }
}

// Does not go through MoveSelected, so it requests no rebuild of the combiners here.
void PlaceDefaultPrimitive::SwapToAlternateMesh() {
    if (Kiln::Transform* atom = Subject()) {
        m_AtomManager->SwapToAlternateMesh(*atom);
        ShowChange();
    }
}

void PlaceDefaultPrimitive::SwitchVertexAnchor() {
    MoveSelected([this](Kiln::Transform& atom) { m_AtomManager->SwapVertexAttachmentPoint(atom); });
}

void PlaceDefaultPrimitive::SwapToNextRotation() {
    MoveSelected([this](Kiln::Transform& atom) { m_AtomManager->SwapToNextRotation(atom, kRotationStepsPerTap); });
}

void PlaceDefaultPrimitive::SwapToNextAlignment() {
    MoveSelected([this](Kiln::Transform& atom) { m_AtomManager->SwapToNextAlignment(atom); });
}

void PlaceDefaultPrimitive::ResetAtomProps() {
    MoveSelected([this](Kiln::Transform& atom) { m_AtomManager->ResetAtomProps(atom); });
}

// No tool in AddPrimitiveOrDelete leads here; it is for direct callers.
void PlaceDefaultPrimitive::HierarchicalScaling() {
    MoveSelected(AtomManager::HierarchicalScaling);
}

// Shared frame of the edits that change an atom's placement. The combiners are rebuilt after the
// move, since a rebuild before it would work from the old placement. Without a subject the
// function is not called and the design is not marked modified.
void PlaceDefaultPrimitive::MoveSelected(const std::function<void(Kiln::Transform&)>& move) {
    if (Kiln::Transform* atom = Subject()) {
        move(*atom);
        m_AtomManager->RebuildAffectedPrimitiveCombinersForPrimitiveRoot(*atom);
        ShowChange();
    }
}

void PlaceDefaultPrimitive::UIRequestEraseChain(Kiln::SceneObject& root) {
    AskAboutChain(root, DesignerStrings::dialogEraseChainButtonLeft, DesignerStrings::dialogEraseChainButtonRight,
                  &PlaceDefaultPrimitive::UICallbackEraseClone);
}

void PlaceDefaultPrimitive::UIRequestCloneChain(Kiln::SceneObject& root) {
    // With 40 atoms counted and a chain of 5, it is 45 that is held against the cap. The test
    // precedes the question, so a refused chain is neither focused nor highlighted. AttachClone
    // tests again, because the number of atoms can change before the copy is placed.
    const auto afterOneCopy = m_AtomManager->GetNumberOfAtoms() + std::ssize(AtomChains::Collect(root.Transform()));
    if (afterOneCopy >= CustomSettings::Settings().CapMaxNumberOfPrimitives) {
        return ShowCapDialog(DesignerStrings::dlgCloneExceedLimitsTitle);
    }
    AskAboutChain(root, DesignerStrings::dialogCloneChainButtonLeft, DesignerStrings::dialogCloneChainButtonRight,
                  &PlaceDefaultPrimitive::UICallbackChainClone);
}

// Returns at once; the panel calls the bound member later with the answer and the root. The
// highlight stays on until then, so an answer callback has to switch it off on a refusal too.
void PlaceDefaultPrimitive::AskAboutChain(Kiln::SceneObject& root, const char* confirm, const char* cancel,
                                          ChainAnswer answer) {
    m_CameraController->DynamicFocusViewPoint(&root.Transform(), CameraController::kMinDistance,
                                              CameraController::kMaxFocusDistance);
    m_CameraPostRender->EnableHighlightChain(&root);
    m_ChainOptionsSubPanel->SetChainSubpaneltext(confirm, cancel, &root, std::bind_front(answer, this));
}

// An undo may have destroyed the root while the question stood, and then no other atom takes its place.
void PlaceDefaultPrimitive::UICallbackEraseClone(bool confirmed, Kiln::SceneObject* root) {
    m_CameraPostRender->DisableHighlightChain();
    if (confirmed && root) DeletePrimitiveChain(root);
}

// The root is tested here because DetachClonePrimitiveChain would take a null one as a request for
// the selected atom.
void PlaceDefaultPrimitive::UICallbackChainClone(bool confirmed, Kiln::SceneObject* root) {
    m_CameraPostRender->DisableHighlightChain();
    if (confirmed && root) DetachClonePrimitiveChain(root);
}

void PlaceDefaultPrimitive::DeletePrimitiveChain(Kiln::SceneObject* rootObjectToErase) {
    if (Kiln::Transform* root = Subject(rootObjectToErase)) {
        m_AtomManager->DeleteAtomChain(*root);
        ForgetSelection();
        MarkModified("DeletePrimitiveChain");
    }
}

// The order matters: the old hidden atoms go before the new clone arrives, or they would be
// deleted with it or left beside it. SetFunction follows the cloning so that the attach button
// sees the new source.
void PlaceDefaultPrimitive::DetachClonePrimitiveChain(Kiln::SceneObject* rootObjectToClone) {
    if (Kiln::Transform* root = Subject(rootObjectToClone)) {
        m_AtomManager->DeleteAllHiddenAtoms();
        m_AtomCloneDetatch->DetachAndClone(*root);
        SetFunction(ChainAttach);
        ForgetSelection();
    }
}

// Borrows the selection for the log output and clears it afterwards, so a selection made earlier
// is lost when an atom is hit.
void PlaceDefaultPrimitive::DebugAtomUnderMouse() {
    SelectedPrimitiveManager& picker = *m_SelectedPrimitiveManager;
    if (!picker.SelectPrimitiveAtScreenPosition(Kiln::Input::PointerPosition())) return;
    AtomManager::DebugAtomPlacement(picker.m_SelectedPrimitive->Transform(), picker.m_SelectedFace);
    picker.ClearSelectedPrimitive();
}

bool PlaceDefaultPrimitive::IsLoading() const {
    return m_TrophyProject && m_TrophyProject->IsLoading();
}

// Loading overrides a given atom too, so an answer to a chain question that arrives during a load
// changes nothing.
Kiln::Transform* PlaceDefaultPrimitive::Subject(Kiln::SceneObject* given) const {
    const Kiln::SceneObject* atom = given ? given : m_SelectedPrimitiveManager->m_SelectedPrimitive.Get();
    return atom && !IsLoading() ? &atom->Transform() : nullptr;
}

std::optional<Kiln::Vector3> PlaceDefaultPrimitive::GroundPoint(const Kiln::Vector2& screenPosition) const {
    const auto point = m_SelectedPrimitiveManager->GetGroundIntersection(screenPosition);
    if (!point || !CustomSettings::Settings().SnapToGrid) return point;
    // Snaps to whole units in x and z and keeps the height that was hit: (2.6, 0.1, -1.4) becomes
    // (3, 0.1, -1).
    return Kiln::Vector3{std::round(point->x), point->y, std::round(point->z)};
}

void PlaceDefaultPrimitive::ShowChange() const {
    m_CameraController->SetViewPointIsDirty();
    m_CameraController->ForceHBAORender();
    MarkModified("ModifyPrimitive");
}

// Does not mark the design modified; the deleting callers do that themselves.
void PlaceDefaultPrimitive::ForgetSelection() const {
    m_CameraController->ForceHBAORender();
    m_SelectedPrimitiveManager->ClearSelectedPrimitive();
}

void PlaceDefaultPrimitive::ShowCapDialog(const char* title) const {
    m_DialogPopupController->OpenDialogPopup(title, DesignerStrings::dlgAtomsExceedLimitsBody);
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
