/*
 * Casts rays straight down at cubes with mesh colliders and checks which object they hit and
 * where. The first test covers the nearest hit, its details, the range and the layers; the second
 * changes the scene between casts, which have to follow it at once.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Raycast.h"
#include "support/BareWorld.h"
#include "support/Cube.h"
#include "support/Near.h"

using namespace Kiln;

namespace {

SceneObject& AddCube(const Vector3& position, Transform* parent = nullptr) {
    SceneObject& cube = CreateObject("cube", parent);
    cube.Transform().SetLocalPosition(position);
    cube.AddComponent<MeshCollider>(CubeMesh());
    return cube;
}

TEST(Raycast, FindsTheNearestFrontFaceOnTheChosenLayers) {
    const BareWorld world;
    SceneObject& low = AddCube({0, 0, 0});
    SceneObject& high = AddCube({0, 3, 0});
    // Scaled by 2, this cube's top lies at 3 + 1 = 4, which is 6 below the ray's start; a range of
    // 5 therefore misses it.
    high.Transform().SetLocalScale(Vector3{2});
    const Ray down{{0, 10, 0}, -kUp};  // along the diagonal that the top's two triangles share

    const auto hit = Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &high);
    EXPECT_THAT(hit->point, Near({0, 4, 0}));
    EXPECT_THAT(hit->normal, Near(kUp));
    EXPECT_FLOAT_EQ(hit->distance, 6);
    // Each face has two triangles in a row, so index 4 and index 5 both give 2. On the shared
    // diagonal either may be reported.
    EXPECT_EQ(hit->triangleIndex / 2, 2);

    EXPECT_FALSE(Raycast(down, Layers::kAll, 5));
    EXPECT_EQ(Raycast({{0, 3, 0}, -kUp})->object, &low) << "from inside, a mesh shows only its backs";
    high.SetLayer(Layers::kIgnoreRaycast);
    EXPECT_EQ(Raycast(down)->object, &low);
}

TEST(Raycast, FollowsCollidersThatMoveHideOrDie) {
    const BareWorld world;
    SceneObject& parent = CreateObject("parent");
    SceneObject& first = AddCube({0, 0, 0}, &parent.Transform());
    SceneObject& second = AddCube({0, -2, 0}, &parent.Transform());
    const Ray down{{5, 10, 0}, -kUp};
    EXPECT_FALSE(Raycast(down));

    // Only the parent moves; the cubes come under the ray at x = 5 through it.
    parent.Transform().SetPosition({5, 0, 0});
    EXPECT_EQ(Raycast(down)->object, &first);
    DestroyNow(first);
    EXPECT_EQ(Raycast(down)->object, &second);
    parent.SetActive(false);
    EXPECT_FALSE(Raycast(down));
}

}  // namespace
