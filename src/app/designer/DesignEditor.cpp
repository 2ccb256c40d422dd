/*
 * Builds the working parts of the designer: the tools, the orbit rig around the main camera, the
 * gestures and the input modules. BuildDesignRoots has to run before BuildDesignEditor, because
 * the rig finds the creation root by its tag and dereferences the result. The parts are joined by
 * fields set here, as with the gestures that FullScreenInput receives.
 */
#include "app/designer/DesignEditor.h"

#include "editor/DesignerTags.h"
#include "editor/atoms/AtomCloneDetatch.h"
#include "editor/atoms/AtomManager.h"
#include "editor/interaction/CameraController.h"
#include "editor/interaction/EventSystemModuleManager.h"
#include "editor/interaction/FullScreenInput.h"
#include "editor/interaction/GestureKitInputModule.h"
#include "editor/interaction/InteractionModeUI.h"
#include "editor/tools/PlaceDefaultPrimitive.h"
#include "editor/tools/SelectedPrimitiveManager.h"
#include "engine/canvas/events/InputModule.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Orivale::App {
namespace {

using namespace Tarvanic::Orivale::Interaction;
using namespace TarvanicStudios::Orivale::AtomBehaviours;

void BuildTools() {
    Kiln::SceneObject& tools = Kiln::CreateObject("Tools");
    tools.AddComponent<AtomManager>();
    tools.AddComponent<AtomCloneDetatch>();
    tools.AddComponent<SelectedPrimitiveManager>();
    tools.AddComponent<PlaceDefaultPrimitive>();
}

void BuildOrbitRig() {
    Kiln::SceneObject& focus = Kiln::CreateObject("CameraFocus");
    // The pivot hangs from the focus and the camera from the pivot, so moving the focus carries
    // the whole rig along, and turning the pivot swings the camera around it.
    Kiln::SceneObject& pivot = Kiln::CreateObject("CameraPivot", focus);
    Kiln::SceneObject& camera = Kiln::Camera::Main()->Object();
    camera.Transform().SetParent(&pivot.Transform());
    // A rotation left over from before would add to the pivot's and turn the view away from the
    // rig's own direction.
    camera.Transform().SetLocalRotation({});

    auto& controller = camera.AddComponent<CameraController>();
    controller.m_TranslationSpeed = 0.11f;  // a pan then keeps pace with the finger on a screen 800 pixels high
    controller.m_CamXformPosition = focus.Transform();
    controller.m_CamXformPivot = pivot.Transform();
    controller.m_CreationRoot = Kiln::FindWithTag(DesignerTags::kRootCreation)->Transform();
}

void BuildGestures() {
    Kiln::SceneObject& gestures = Kiln::CreateObject("Gestures");
    gestures.AddComponent<InteractionManager>();
    gestures.AddComponent<InteractionModeUI>();

    auto& input = gestures.AddComponent<FullScreenInput>();
    // The argument is the number of fingers, which tells the three transform gestures apart.
    input.OneFingerTranslateGesture = gestures.AddComponent<Kiln::TransformGesture>(1);
    input.TwoFingerScaleGesture = gestures.AddComponent<Kiln::TransformGesture>(2);
    input.ThreeFingerTranslateGesture = gestures.AddComponent<Kiln::TransformGesture>(3);
    // For taps the first number is the fingers and the second the taps: (1, 2) is a double tap
    // with one finger, (2, 1) a single tap with two.
    input.OneFingerTapGesture = gestures.AddComponent<Kiln::TapGesture>(1, 1);
    input.OneFingerDoubleTapGesture = gestures.AddComponent<Kiln::TapGesture>(1, 2);
    input.TwoFingerTapGesture = gestures.AddComponent<Kiln::TapGesture>(2, 1);
    input.OneFingerLongGesture = gestures.AddComponent<Kiln::LongPressGesture>();
}

void BuildInputModules() {
    Kiln::SceneObject& modules = Kiln::CreateObject("InputModules");
    modules.AddComponent<GestureKitInputModule>();
    // Both input modules sit on one object, and the standard one starts disabled so that the two
    // do not both handle input from the outset.
    modules.AddComponent<Kiln::StandardInputModule>().SetEnabled(false);
    modules.AddComponent<EventSystemModuleManager>();
}

}  // namespace

void BuildDesignRoots() {
    // The tag doubles as the object's name, but lookups go by the tag, so SetTag is the part that
    // they depend on.
    for (const char* tag : {DesignerTags::kRootCreation, DesignerTags::kRootHidden})
        Kiln::CreateObject(tag).SetTag(tag);
}

void BuildDesignEditor() {
    BuildTools();
    BuildOrbitRig();
    BuildGestures();
    BuildInputModules();
}

}  // namespace Orivale::App
