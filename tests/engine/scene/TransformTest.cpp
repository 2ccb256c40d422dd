/*
 * Checks the transform hierarchy: world poses derived from parents, reparenting, sibling order,
 * and chains far too deep for recursion. Each test builds its objects in a BareWorld of its own
 * and reads the results back through the public transform calls.
 */
#include "support/BareWorld.h"
#include "support/Near.h"

using namespace Kiln;

TEST(Transform, ChildrenFollowTheirParentAndCanKeepTheirWorldPose) {
    const BareWorld world;
    Transform& parent = CreateObject("parent").Transform();
    Transform& child = CreateObject("child", &parent).Transform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), Near({0, 0, 1}));

    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3{2});
    // The local offset of 1 along z is doubled by the scale and turned towards x by the 90
    // degrees, so 1 + 2 = 3.
    EXPECT_THAT(child.Position(), Near({3, 2, 3}));
    // The same steps backwards: 5 - 3 = 2 along x, turned back to z and halved.
    EXPECT_THAT(child.InverseTransformPoint({5, 2, 3}), Near({0, 0, 1}));

    Transform& other = CreateObject("other").Transform();
    other.SetEulerAngles({10, 20, 30});
    other.SetLocalScale(Vector3{4});
    child.SetParent(&other);
    EXPECT_THAT(child.Position(), Near({3, 2, 3}));
    EXPECT_THAT(child.Forward(), Near(kRight));
    // The world scale of 2 has to survive under a parent scaled by 4, so the local scale becomes 2
    // / 4.
    EXPECT_THAT(child.LocalScale(), Near(Vector3{0.5F}));
    // A parent can't be hung below its own child, as that would close a loop.
    EXPECT_THROW(other.SetParent(&child), std::logic_error);
}

TEST(Transform, ChildOrderIsStable) {
    const BareWorld world;
    Transform& parent = CreateObject("parent").Transform();
    for (const char* name : {"a", "b", "c", "d"}) CreateObject(name, &parent);
    CreateObject("e", parent.Find("c"));
    DestroyNow(parent.Find("a")->Object());
    parent.Find("d")->SetAsFirstSibling();

    std::string order;
    parent.Walk([&](const Transform& next) { order += next.Object().Name() + " "; });
    // Walk visits a parent before its children and finishes one branch before the next, so "e"
    // follows "c". Moving "d" to the front leaves the others in their order.
    EXPECT_EQ(order, "parent d b c e ");
    EXPECT_NE(parent.Find("c/e"), nullptr);
}

TEST(Transform, AChainOf65535MovesHidesAndDiesWithoutRecursion) {
    BareWorld world;
    SceneObject& root = CreateObject("root");
    Ref<Transform> tip = root.Transform();
    for (int i = 0; i < 65535; ++i) {
        // Each link becomes the parent of the next, and `tip` moves on to the newest.
        tip = CreateObject("link", tip).AddComponent<Component>().Transform();
        tip->SetLocalPosition(kUp);
    }
    EXPECT_THAT(tip->Position(), Near({0, 65535, 0}));
    root.Transform().SetPosition(kRight);
    // Moving the root must reach the far end of the chain, even though the tip's position has been
    // read before.
    EXPECT_THAT(tip->Position(), Near({1, 65535, 0}));
    EXPECT_EQ(root.GetComponentsInChildren<Component>().size(), 65535U);

    root.SetActive(false);
    EXPECT_FALSE(tip->Object().IsActive());
    Destroy(root);
    // Destroy takes effect in the step, after which the reference must be empty and no link left
    // behind.
    world.Step();
    EXPECT_FALSE(tip);
    EXPECT_EQ(World::Get().ObjectCount(), 0U);
}
