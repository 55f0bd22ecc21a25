/*
 * Moves a show window over pickups and tile groups and checks which of their children become
 * visible. The window starts far behind the track, and MoveWindowTo brings it in or takes it away,
 * so entering, staying and leaving are separate moments. Pickups hide their item again when the
 * window leaves, while "parts" keep their children on.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/run/PickupTestScene.h"

using namespace engine;

namespace {

// The window is 10 deep, so at z = -50 it is nowhere near the items at z = 5.
constexpr glm::vec3 kWindowAway{0.0f, 0.0f, -50.0f};
constexpr glm::vec3 kItemAt{0.0f, 0.0f, 5.0f};

// The level's show window, moved by the tests over the pickups.
GameObject* AddWindow(Scene& s) {
    TrackItem window = MakeItem(TrackItemType::showWindow, kWindowAway);
    window.size = {6.0f, 6.0f, 10.0f};
    return PlaceTrackItem(s, window);
}

class ShowWindow : public ::testing::Test {
protected:
    // Runs before a test builds its scene, so the choice is reset before any pickup exists.
    void SetUp() override { ResetPickupChoice(); }

    // The window is created before the items, and the callback fills the test's own pointers while
    // the scene is being built. The default item number 2 matches kOnlyTwo, whose third entry is
    // set.
    void BuildWith(std::function<void(Scene&)> items, int itemno = 2) {
        scene = PickupTestScene::Build({{{PrefKeys::itemno, itemno}}, [&](Scene& s) {
                                            window = AddWindow(s);
                                            items(s);
                                        }});
    }
    void MoveWindowTo(const glm::vec3& position) {
        window->transform.SetPosition(position);
        // Setting the position alone triggers nothing; the world has to step before the overlap is
        // noticed and answered.
        scene.world->Step(2);
    }

    PickupTestScene scene;
    GameObject* window = nullptr;
};

const std::vector<bool> kNone{false, false, false, false, false};
const std::vector<bool> kOnlyTwo{false, false, true, false, false};

}  // namespace

TEST_F(ShowWindow, APickupShowsItsCurrentItemOnlyWhileInside) {
    Burger* burger = nullptr;
    Cucumber* cucumber = nullptr;
    BuildWith([&](Scene& s) {
        burger = AddTestBurger(s, kItemAt);
        cucumber = AddTestCucumber(s, kItemAt + glm::vec3(1.5f, 0.0f, 0.0f));
    });
    EXPECT_EQ(ShownItems(burger->gameObject()), kNone);
    MoveWindowTo({0.0f, 0.0f, 3.0f});
    EXPECT_EQ(ShownItems(burger->gameObject()), kOnlyTwo);
    EXPECT_EQ(ShownItems(cucumber->gameObject()), kOnlyTwo);
    MoveWindowTo({0.0f, 0.0f, 4.0f});
    EXPECT_EQ(ShownItems(burger->gameObject()), kOnlyTwo) << "staying inside changes nothing";
    MoveWindowTo(kWindowAway);
    EXPECT_EQ(ShownItems(burger->gameObject()), kNone);
    EXPECT_EQ(ShownItems(cucumber->gameObject()), kNone);
}

TEST_F(ShowWindow, APickupThatStartsInsideShowsFromTheFirstStep) {
    Burger* burger = nullptr;
    scene = PickupTestScene::Build({{{PrefKeys::itemno, 2}}, [&](Scene& s) {
                                        window = AddWindow(s);
                                        // Placed over the burger during the build, so the window
                                        // never moves in. An overlap that already exists on the
                                        // first step has to count as entering.
                                        window->transform.SetPosition({0.0f, 0.0f, 5.0f});
                                        burger = AddTestBurger(s, kItemAt);
                                    }});
    scene.world->Step(2);
    EXPECT_EQ(ShownItems(burger->gameObject()), kOnlyTwo);
}

TEST_F(ShowWindow, PartsSwitchTheirChildrenOnForGood) {
    GameObject* parts = nullptr;
    BuildWith([&](Scene& s) {
        parts = s.Create("Tiles");
        parts->tag = "parts";
        parts->transform.SetPosition(kItemAt);
        auto* trigger = parts->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        // The tiles start switched off, so finding them on after the window has left shows both
        // that it lit them and that leaving did not undo it.
        for (int i = 0; i < 3; ++i) s.Create("tile " + std::to_string(i), parts)->SetActive(false);
    });
    MoveWindowTo({0.0f, 0.0f, 3.0f});
    MoveWindowTo(kWindowAway);
    for (std::size_t i = 0; i < parts->childCount(); ++i) EXPECT_TRUE(parts->child(i)->activeSelf()) << i;
}

TEST_F(ShowWindow, OtherTagsAndPickupsWithoutModelsAreLeftAlone) {
    Burger* untagged = nullptr;
    GameObject* bare = nullptr;
    BuildWith([&](Scene& s) {
        untagged = AddTestBurger(s, kItemAt);
        untagged->gameObject().tag = "Untagged";
        bare = s.Create("bare");
        bare->tag = "obs";
        bare->transform.SetPosition(kItemAt);
        bare->AddComponent<BoxCollider>()->SetIsTrigger(true);
        // Has the pickup tag and the component but no child to show, so the tag check lets it
        // through and the lookup of its model has to cope.
        bare->AddComponent<Burger>();  // no model child at all
    });
    MoveWindowTo({0.0f, 0.0f, 3.0f});
    MoveWindowTo(kWindowAway);
    EXPECT_EQ(ShownItems(untagged->gameObject()), kNone);
    EXPECT_FALSE(scene.world->log().Contains("failed")) << "a pickup without models is skipped, not faulted";
}
