/*
 * Tests the shared list of changed transforms that Transform keeps for those being watched. A
 * watched transform is listed when it or an ancestor changes, and TakeChanged hands over the list
 * and empties it. Tree builds a small hierarchy and turns the list into sorted object pointers, so
 * the tests can compare contents without depending on order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// A small tree: Root > Arm > Hand, and a second root, Other.
struct Tree {
    // Members are initialised in the order declared, so the scene must come first and each parent
    // before its child.
    Scene scene{0, "Tree"};
    GameObject* root = scene.Create("Root");
    GameObject* arm = scene.Create("Arm", root);
    GameObject* hand = scene.Create("Hand", arm);
    GameObject* other = scene.Create("Other");

    // The list belongs to the class and not to a scene, so entries from building the tree or from
    // earlier code have to be dropped first.
    Tree() { Transform::TakeChanged(seen); }  // start from an empty list

    // Taking the list is destructive: a second call with no change in between returns nothing.
    // Sorting by address matches what Sorted does to the expected side.
    std::vector<const GameObject*> Changed() {
        Transform::TakeChanged(seen);
        std::vector<const GameObject*> out;
        for (Transform* t : seen) out.push_back(&t->gameObject());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<const GameObject*> Sorted(std::vector<const GameObject*> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    std::vector<Transform*> seen;
};

}  // namespace

TEST(TransformWatch, WatchedTransformsJoinTheListOnceWhenThemselvesOrAnAncestorChange) {
    Tree t;
    t.hand->transform.Watch();
    t.other->transform.Watch();
    t.root->transform.SetPosition({1, 2, 3});
    t.root->transform.SetLocalScale(glm::vec3(2.0f));
    // Root and Arm also moved in the world but are not watched, so only Hand is reported.
    EXPECT_EQ(t.Changed(), t.Sorted({t.hand})) << "once, however many changes";
    EXPECT_TRUE(t.Changed().empty()) << "taking the list empties it";

    // Two ways onto the list: Other is changed itself, while Hand is reached through its parent
    // Arm.
    t.other->transform.SetLocalRotation(glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
    t.arm->transform.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(t.Changed(), t.Sorted({t.hand, t.other}));

    t.hand->transform.Unwatch();
    t.root->transform.SetPosition({0, 0, 0});
    EXPECT_TRUE(t.Changed().empty()) << "nothing watched below the root any more";
}

TEST(TransformWatch, ReparentingCarriesTheWatchesAlong) {
    Tree t;
    t.hand->transform.Watch();
    // Only Arm gets a new parent, yet the watched Hand below it has to be listed, and later
    // changes must reach it through Other instead of Root.
    t.arm->SetParent(t.other);
    EXPECT_EQ(t.Changed(), t.Sorted({t.hand})) << "a new parent moves the child in the world";
    t.root->transform.SetPosition({5, 0, 0});
    EXPECT_TRUE(t.Changed().empty()) << "the old parent no longer leads to a watched transform";
    t.other->transform.SetPosition({0, 5, 0});
    EXPECT_EQ(t.Changed(), t.Sorted({t.hand}));
}

TEST(TransformWatch, ATransformDestroyedWhileListedLeavesTheList) {
    std::vector<Transform*> seen;
    {
        Scene scene(0, "Short");
        GameObject* o = scene.Create("Gone");
        o->transform.Watch();
        o->transform.SetPosition({1, 0, 0});
        // The object is listed and then dies with its scene before the list is taken. An entry
        // left behind would be a dangling pointer in seen.
        o->transform.Unwatch();
    }
    Transform::TakeChanged(seen);
    EXPECT_TRUE(seen.empty());
}
