/*
 * Adds the image effects to the main camera and a mirror to the scene, each switched off, then
 * gathers their controllers on one object and returns it. The mirror borrows its material and
 * surface from the EnvironmentManager, and the shadow controller gets the scene's light, so
 * BuildStage must have run before. The returned object goes on to BuildProject, which hands it to
 * the mode controller.
 */
#include "app/designer/StudioEffects.h"

#include "app/stage/ColorGrades.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "presentation/effects/BlurEffect.h"
#include "presentation/effects/HBAO.h"
#include "presentation/effects/PlanarMirror.h"
#include "presentation/effects/controllers/IFXX_Background.h"
#include "presentation/effects/controllers/IFXX_ColorGrading.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/effects/controllers/IFXX_ShadowStrength.h"
#include "presentation/effects/controllers/IFXX_TiltShiftController.h"
#include "presentation/effects/controllers/IFXX_VignetteController.h"
#include "presentation/effects/controllers/IFX_HBAOController.h"
#include "presentation/stage/EnvironmentManager.h"

namespace Orivale::App {

namespace {

using namespace Orivale3D::DesignStudio::IFX;

// Adds the component and disables it before the caller sets its shader or other fields. Returning
// a reference lets the caller do that in the same statement.
template <class T>
T& AddSwitchedOff(Kiln::SceneObject& object) {
    T& component = object.AddComponent<T>();
    component.SetEnabled(false);
    return component;
}

void BuildImageEffects(Kiln::SceneObject& camera) {
    AddSwitchedOff<HBAO>(camera).hbaoShader = Kiln::Shader::Load("occlusion");
    AddSwitchedOff<TiltShiftEffect>(camera).m_Shader = Kiln::Shader::Load("tilt_shift");
    AddSwitchedOff<ColorGradeEffect>(camera).m_Shader = Kiln::Shader::Load("color_grade");
    AddSwitchedOff<VignetteSimple>(camera).vignetteShader = Kiln::Shader::Load("vignette");
    AddSwitchedOff<BlurEffect>(camera).m_Shader = Kiln::Shader::Load("soften");
}

}  // namespace

Kiln::SceneObject& BuildStudioEffects() {
    BuildImageEffects(Kiln::Camera::Main()->Object());
    // The light is not turned over for the reflection: a mirrored view needs none, and it would redraw the shadow twice
    // a frame.
    auto& mirror = AddSwitchedOff<PlanarMirror>(Kiln::CreateObject("Mirror"));
    // The pointer is dereferenced without a test, so an EnvironmentManager has to exist here.
    const EnvironmentManager& surroundings = *Kiln::FindComponent<EnvironmentManager>();
    // This is the very material that the ground and its shadow are drawn with, not a separate one
    // for the mirror.
    mirror.m_Material = surroundings.m_GroundgridMat;
    mirror.m_Surface = surroundings.m_GroundGridSceneObjects.front();

    Kiln::SceneObject& effects = Kiln::CreateObject("Studio Effects");
    effects.AddComponent<IFXX_Background>();
    // The light is found by its type alone, so a second light in the scene would make it unclear
    // which one is meant.
    effects.AddComponent<IFXX_ShadowStrength>().m_ShadowLight = Kiln::FindComponent<Kiln::Light>();
    effects.AddComponent<IFXX_MirrorController>().m_PlanarMirror = mirror;
    effects.AddComponent<IFXX_ColorGrading>().m_ColorGradeAsset = MakeColorGrades();
    effects.AddComponent<IFXX_TiltShiftController>();
    effects.AddComponent<IFXX_VignetteController>();
    effects.AddComponent<IFX_HBAOController>();
    return effects;
}

}  // namespace Orivale::App
