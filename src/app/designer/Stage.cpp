/*
 * Sets up what surrounds the design: camera, light, ground, sky and finishes. The light is made
 * first because the ground keeps its transform, and the ground also keeps the transform of the
 * design's creation root, which is found by its tag. One ground material and one sky material are
 * shared between several owners. BuildStudioEffects later finds the camera, the light and the
 * EnvironmentManager made here and builds on them.
 */
#include "app/designer/Stage.h"

#include "app/kit/Theme.h"
#include "app/stage/Environments.h"
#include "app/stage/Finishes.h"
#include "editor/DesignerTags.h"
#include "editor/finish/AtomMaterialManager.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "presentation/stage/CameraPostRender.h"
#include "presentation/stage/DynamicGroundMesh.h"
#include "presentation/stage/EnvironmentManager.h"

namespace Orivale::App {

namespace {

using namespace Kiln;

void BuildCamera() {
    SceneObject& object = CreateObject("Main Camera");
    object.SetTag(Camera::kMainTag);
    auto& camera = object.AddComponent<Camera>();
    camera.m_FieldOfView = 50;
    camera.m_Near = 0.2F;
    camera.m_Far = 500;
    camera.m_Background = Theme::kBackground;
    // The complement of one layer's mask: this camera draws the other layers and leaves out the
    // hidden primitives.
    camera.m_CullingMask = ~Layers::Mask(DesignerLayers::kPrimitivesHidden);

    auto& highlight = object.AddComponent<Orivale3D::DesignStudio::IFX::CameraPostRender>();
    highlight.m_HighlightMat = std::make_shared<Material>(Shader::Load("lines"));
    highlight.m_DefaultHighLightColour = Color::Hex(0x35D0FF);  // it must stand out against gold
}

Light& BuildLight() {
    auto& light = CreateObject("Light").AddComponent<Light>();
    light.Transform().SetEulerAngles({54, 95, 0});
    light.m_Color = Color::Hex(0xFFF6E8);
    light.m_Intensity = 1.15F;
    light.m_ShadowStrength = 0.4F;
    return light;
}

// The renderer starts with a null mesh. The pass picks which part of the shared shader the piece
// draws with: 0 for the ground itself, 1 for its shadow.
MeshRenderer& BuildGroundPiece(std::string name, const std::shared_ptr<Material>& material, int pass) {
    auto& renderer = CreateObject(std::move(name)).AddComponent<MeshRenderer>(nullptr, material);
    renderer.m_CastsShadows = false;
    renderer.m_Pass = pass;
    return renderer;
}

void BuildSurroundings(const Light& light) {
    SceneObject& surroundings = CreateObject("Surroundings");
    const auto floor = std::make_shared<Material>(Shader::Load("ground"));
    floor->m_Order = 1;  // after the design, which hides much of it

    auto& ground = surroundings.AddComponent<DynamicGroundMesh>();
    ground.m_GroundOuter = BuildGroundPiece("Ground", floor, 0).Object();
    ground.m_GroundOuter->SetTag(DesignerTags::kGround);
    ground.m_GroundOuter->AddComponent<MeshCollider>();
    ground.m_GroundShadow = BuildGroundPiece("Ground Shadow", floor, 1).Object();
    ground.m_LightXform = light.Transform();
    // The result of the lookup is used at once, so the tagged root has to be in the scene by now.
    ground.m_CreationRoot = FindWithTag(DesignerTags::kRootCreation)->Transform();

    auto& environment = surroundings.AddComponent<EnvironmentManager>();
    environment.m_CubemapResourceNames.assign(kEnvironmentNames.begin(), kEnvironmentNames.end());
    // Keep the outer ground first: BuildStudioEffects takes the front element as the mirror's
    // surface.
    environment.m_GroundGridSceneObjects = {ground.m_GroundOuter, ground.m_GroundShadow};
    environment.m_GroundgridMat = floor;
    // The render settings and the manager hold the same sky material, so a change made through one
    // shows in the other.
    environment.m_EnvironmentMaterial = RenderSettings::Get().sky = std::make_shared<Material>(Shader::Load("sky"));
}

void BuildFinishes() {
    auto& finishes =
        CreateObject("Finishes").AddComponent<TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager>();
    finishes.m_PBRMaterialAsset = MakeFinishes();
    finishes.m_StandardPlanarMapping = Shader::Load("planar_mapping");
}

}  // namespace

void BuildStage() {
    BuildCamera();
    BuildSurroundings(BuildLight());
    BuildFinishes();
}

}  // namespace Orivale::App
