/*
 * Checks how a StaticBatch merges cubes into fewer draws and when the cubes go back to drawing
 * themselves. The fixture builds one scene; each test then changes the batch or its members, steps
 * a frame and counts triangles and draws in the render lists. Screenshots add what the counts
 * can't show: whether geometry really stands at a given place. State carries over from one group
 * of expectations to the next, so the steps within a test can't be reordered.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/pipeline/RenderLists.h"
#include "support/Cube.h"
#include "support/engine/MainCamera.h"
#include "support/engine/TestEngine.h"

using namespace Kiln;

namespace {

/// Two red cubes and a green one in a row, seen from straight above.
class Batching : public testing::Test {
protected:
    Batching() {
        m_App.BuildScene([this] {
            auto& camera = AddMainCamera(Colors::kBlue);
            camera.Transform().SetPosition({0, 10, 0});
            camera.Transform().SetEulerAngles({90, 0, 0});
            m_Camera = &camera;
            CreateObject("Light").AddComponent<Light>().Transform().LookAt({1, -2, 0});
            // The two red cubes share this one object. MaterialOf makes a new material on each
            // call, and the batch is expected to draw once for each material.
            const auto red = MaterialOf(Colors::kRed);
            for (const float x : {-3.F, 0.F}) m_Cubes.push_back(&AddCube(red, {x, 0, 0}));
            m_Cubes.push_back(&AddCube(MaterialOf(Colors::kGreen), {3, 0, 0}));
            m_Batch = &CreateObject("Batch").AddComponent<StaticBatch>();
        });
    }

    static std::shared_ptr<Material> MaterialOf(const Color& color) {
        auto material = std::make_shared<Material>(Shader::Load("planar_mapping"));
        material->Set("_Color", color);
        return material;
    }
    static MeshRenderer& AddCube(const std::shared_ptr<Material>& material, const Vector3& position) {
        auto& cube = CreateObject("Cube").AddComponent<MeshRenderer>(CubeMesh(), material);
        cube.Transform().SetPosition(position);
        return cube;
    }
    std::vector<MeshRenderer*> Cubes() const { return {m_Cubes.begin(), m_Cubes.end()}; }
    /// Triangles that the frame would draw, and in how many draws.
    static std::pair<int, int> Drawn() {
        // Reads the lists as the last frame left them, so the tests call Step before they count.
        int triangles = 0, draws = 0;
        for (const MeshRenderer* renderer : RenderLists::Get().Renderers()) {
            triangles += renderer->SharedMesh()->IndexCount() / 3;
            ++draws;
        }
        return {triangles, draws};
    }
    /// Whether the top of a cube shows at x.
    bool IsCubeSeenAt(float x) {
        m_App.Screenshot();
        const Color seen = m_App.Pixel(m_Camera->WorldToScreen({x, 0.5F, 0}));
        // The background is blue and the cubes are red or green, so a pixel with little blue means
        // that a cube covers it.
        return seen.b < 0.5F;
    }

    TestEngine m_App{Device::Desktop(), {320, 200}};
    Ref<Camera> m_Camera;
    std::vector<Ref<MeshRenderer>> m_Cubes;
    Ref<StaticBatch> m_Batch;
};

TEST_F(Batching, MembersAreDrawnOnceForEachMaterialAndFollowTheirShowing) {
    m_Batch->Combine(Cubes());
    m_App.Step();
    // Three cubes of 12 triangles make 36, in one draw for red and one for green.
    EXPECT_EQ(Drawn(), std::pair(36, 2));
    EXPECT_EQ(m_Batch->MemberCount(), 3);
    EXPECT_TRUE(m_Cubes[0]->IsEnabled());

    // The batch holds what it combined: a member that moves is still drawn where it stood.
    m_Cubes[1]->Transform().SetPosition({0, 0, 3});
    EXPECT_TRUE(IsCubeSeenAt(0));
    EXPECT_TRUE(IsCubeSeenAt(3));
    // No cube stands at -6, which proves that the check can also answer no.
    EXPECT_FALSE(IsCubeSeenAt(-6));

    m_Cubes[0]->SetEnabled(false);
    m_App.Step();
    // Two cubes remain, 2 x 12 = 24, and red still needs its draw for the cube at 0.
    EXPECT_EQ(Drawn(), std::pair(24, 2));
    EXPECT_FALSE(IsCubeSeenAt(-3));
    m_Cubes[0]->SetEnabled(true);
    // The green cube takes the red material without a second Combine, so all three end up in a
    // single draw.
    m_Cubes[2]->SetSharedMaterial(m_Cubes[0]->SharedMaterial());
    m_App.Step();
    EXPECT_EQ(Drawn(), std::pair(36, 1));
    EXPECT_TRUE(IsCubeSeenAt(-3));
}

TEST_F(Batching, ReleasedOrRemovedMembersDrawThemselvesAgain) {
    m_Batch->Combine(Cubes());
    m_Cubes[1]->Transform().SetPosition({0, 0, 3});
    m_Batch->Remove(*m_Cubes[1]);
    m_App.Step();
    // One draw for the red cube still in the batch, one for the green one and one for the removed
    // cube.
    EXPECT_EQ(Drawn(), std::pair(36, 3));
    // The removed cube now shows where its transform puts it, at z = 3, which leaves this spot
    // bare.
    EXPECT_FALSE(IsCubeSeenAt(0));
    EXPECT_EQ(m_Batch->MemberCount(), 2);

    m_Cubes[0]->SetEnabled(false);
    m_Batch->Release();
    m_App.Step();
    // A member that was disabled while in the batch stays hidden after the release: only the other
    // two draw, 24 triangles.
    EXPECT_EQ(Drawn(), std::pair(24, 2));
    m_Cubes[0]->SetEnabled(true);

    m_Batch->Combine(Cubes());
    // Destroying the batch without calling Release must give the members their drawing back too.
    DestroyNow(m_Batch->Object());
    m_App.Step();
    EXPECT_EQ(Drawn(), std::pair(36, 3));
    EXPECT_TRUE(IsCubeSeenAt(-3));
}

}  // namespace
