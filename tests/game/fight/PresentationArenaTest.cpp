/*
 * Builds the audience alone in a test world and checks its crowd variants, the dressing of its
 * wrestlers and the timing of the portrait cameras. ArenaScene does the shared setup: it builds
 * the audience, notes the state before anything has run, then steps once so that the components'
 * start-up choices can be examined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/prefabs/arena/ArenaPrefab.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SkinnedMesh.h"
#include "game/fight/Audience.h"
#include "game/fight/ButtCollisionCheck.h"
#include "game/fight/GirlHeaderCamera.h"
#include "game/fight/SumoFighter_AI.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The active variants are counted inside the scene builder, before the first step, because
// start-up may switch to another variant. Without a crowds object the count stays 0, and the
// test's own assertion reports the gap.
struct ArenaScene {
    std::unique_ptr<TestWorld> world;
    GameObject* audience = nullptr;
    int activeCrowdsBeforeStart = 0;

    ArenaScene() {
        world = TestWorld::WithScene([&](Scene& s) {
            audience = BuildAudience(s, LevelLayout{});
            GameObject* crowds = audience->child(0);
            for (std::size_t i = 0; crowds && i < crowds->childCount(); ++i)
                if (crowds->child(i)->activeSelf()) ++activeCrowdsBeforeStart;
        });
        world->Step();
    }
};

// Looks at direct children and their own active flag, so the result does not depend on whether the
// parent is active.
int ActiveCount(const GameObject& parent) {
    int count = 0;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->activeSelf()) ++count;
    return count;
}

}  // namespace

TEST(PresentationArena, CrowdVariantsLaidOutUnderNewAudienceAndOnePicked) {
    ArenaScene scene;
    ASSERT_EQ(scene.audience->name, "New Audience");
    EXPECT_NE(scene.audience->GetComponent<Audience>(), nullptr);
    GameObject* crowds = scene.audience->child(0);
    ASSERT_NE(crowds, nullptr);
    ASSERT_GE(crowds->childCount(), 2u);
    EXPECT_EQ(scene.activeCrowdsBeforeStart, 1) << "only the laid-out variant";
    EXPECT_EQ(ActiveCount(*crowds), 1);
    for (std::size_t i = 0; i < crowds->childCount(); ++i)
        EXPECT_GT(crowds->child(i)->childCount(), 0u) << "variant " << i << " has spectators";
}

TEST(PresentationArena, WrestlersAreDressedFromTheirListsAndMarked) {
    ArenaScene scene;
    GameObject* wrestlers = scene.audience->Find("sumoFighters");
    ASSERT_NE(wrestlers, nullptr);
    ASSERT_GT(wrestlers->childCount(), 0u);
    for (std::size_t i = 0; i < wrestlers->childCount(); ++i) {
        GameObject& model = *wrestlers->child(i);
        SCOPED_TRACE(model.name);
        auto* sumo = model.GetComponent<SumoFighter_AI>();
        ASSERT_NE(sumo, nullptr);
        ASSERT_TRUE(sumo->skin);
        // Slot 0 holds the skin and slot 1 the dress; the size is asserted before both are indexed
        // below.
        ASSERT_EQ(sumo->skin->materials().size(), 2u);
        EXPECT_FALSE(sumo->skins.empty());
        EXPECT_FALSE(sumo->dress.empty());
        // The worn skin and dress come from the lists.
        const auto& worn = sumo->skin->materials();
        EXPECT_NE(std::find(sumo->skins.begin(), sumo->skins.end(), worn[0]), sumo->skins.end());
        EXPECT_NE(std::find(sumo->dress.begin(), sumo->dress.end(), worn[1]), sumo->dress.end());
        ASSERT_TRUE(sumo->hairParent);
        // One hair style is picked out of the children, just as one crowd variant is.
        EXPECT_EQ(ActiveCount(*sumo->hairParent), 1);
        ASSERT_TRUE(sumo->headerCamera);
        EXPECT_NE(model.GetComponentInChildren<ButtCollisionCheck>(), nullptr);
    }
}

TEST(PresentationArena, PortraitCamerasRunForASecondWhenTheCrowdIsShown) {
    ArenaScene scene;
    // The cameras are collected while the audience is still active, so the lookups do not have to
    // find components under a hidden parent.
    std::vector<GameObject*> cameras;
    for (auto* sumo : scene.audience->GetComponentsInChildren<SumoFighter_AI>())
        cameras.push_back(sumo->headerCamera.get());
    auto* girl = scene.audience->GetComponentInChildren<GirlHeaderCamera>();
    ASSERT_NE(girl, nullptr);
    cameras.push_back(girl->headerCamera.get());

    // The level manager hides the crowd through the run; the finish line shows it.
    scene.audience->SetActive(false);
    // Hidden for longer than the cameras' one second, so finding them active afterwards means that
    // showing the crowd started them anew.
    scene.world->StepSeconds(1.5f);
    scene.audience->SetActive(true);
    for (GameObject* camera : cameras) {
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->activeSelf());
    }
    scene.world->StepSeconds(1.1f);
    for (GameObject* camera : cameras) EXPECT_FALSE(camera->activeSelf());
}
