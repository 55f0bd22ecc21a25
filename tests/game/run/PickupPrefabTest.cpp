/*
 * Checks the pickups and the gate as the level places them, from their parts to a short run
 * through them. BuildPrefabLevel makes the same level for each test: two burgers, a cucumber, a
 * wall, a red gate and a show window. The tests then follow the pickup's structure, where the
 * first child holds the item models, and compare meshes, active models and the gate's title. The
 * last test moves the runner into a burger and the wall and looks at what remains.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/TextMesh.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/PickupItems.h"
#include "game/run/gates.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/run/PickupTestScene.h"

using namespace engine;

namespace {

TrackItem Item(TrackItemType type, glm::vec3 position, glm::vec3 size = glm::vec3(0.8f)) {
    TrackItem item;
    item.type = type;
    item.position = position;
    item.size = size;
    return item;
}

// A level's pickups, one gate and the show window over them, placed as the level places them.
struct PrefabLevel {
    PickupTestScene scene;
    GameObject* burger = nullptr;
    GameObject* secondBurger = nullptr;
    GameObject* cucumber = nullptr;
    GameObject* wall = nullptr;
    GameObject* gate = nullptr;
};

// The callback fills the pointers in the local result while Build runs, so they are set before the
// level is returned. They are plain pointers and go stale once their object is destroyed.
PrefabLevel BuildPrefabLevel() {
    PrefabLevel out;
    PickupTestScene::Setup setup;
    // Stored before the level is built, so that the pickups find item 1 chosen when they start.
    setup.storedInts = {{PrefKeys::itemno, 1}};
    setup.extra = [&](Scene& s) {
        out.burger = PlaceTrackItem(s, Item(TrackItemType::burger, {-1.5f, 0.0f, 10.0f}));
        out.secondBurger = PlaceTrackItem(s, Item(TrackItemType::burger, {-1.5f, 0.0f, 12.0f}));
        out.cucumber = PlaceTrackItem(s, Item(TrackItemType::cucumber, {1.5f, 0.0f, 10.0f}));
        // The wall and the gate are wider than the default cube of 0.8, so they get their own
        // sizes.
        out.wall = PlaceTrackItem(s, Item(TrackItemType::cucumberWall, {0.0f, 0.0f, 20.0f}, {2.9f, 1.2f, 0.5f}));
        TrackItem gate = Item(TrackItemType::gate, {0.0f, 0.0f, 30.0f}, {2.9f, 3.0f, 0.3f});
        gate.gate.type = GateType::Red;
        gate.gate.Names = {"-2 Cucumbers"};
        out.gate = PlaceTrackItem(s, gate);
        PlaceTrackItem(s, Item(TrackItemType::showWindow, {0.0f, 0.0f, 25.0f}, {6.0f, 6.0f, 50.0f}));
    };
    out.scene = PickupTestScene::Build(std::move(setup));
    // Two frames on top of the one Build already ran, so the window has met the pickups before a
    // test looks at their models.
    out.scene.world->Step(2);
    return out;
}

class PickupPrefab : public ::testing::Test {
protected:
    void SetUp() override { ResetPickupChoice(); }
};

}  // namespace

TEST_F(PickupPrefab, PickupsAreTaggedTriggersWithFiveItemModels) {
    PrefabLevel level = BuildPrefabLevel();
    for (GameObject* pickup : {level.burger, level.cucumber, level.wall}) {
        SCOPED_TRACE(pickup->name);
        EXPECT_EQ(pickup->tag, "obs");
        auto* trigger = pickup->GetComponent<Collider>();
        // Asserted rather than expected, because the next line dereferences the pointer.
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        ASSERT_GE(pickup->childCount(), 1u);
        ASSERT_EQ(pickup->child(0)->childCount(), static_cast<std::size_t>(PickupItems::itemKinds));
        for (std::size_t i = 0; i < pickup->child(0)->childCount(); ++i)
            EXPECT_NE(pickup->child(0)->child(i)->GetComponent<MeshRenderer>()->mesh, nullptr) << i;
        // A pickup may have no renderer of its own or a disabled one; either way its placeholder
        // shape is not drawn over the item models.
        const auto* shape = pickup->GetComponent<MeshRenderer>();
        EXPECT_TRUE(!shape || !shape->enabled()) << "only the item models draw the pickup";
    }
    EXPECT_NE(level.burger->GetComponent<Burger>(), nullptr);
    EXPECT_FALSE(level.cucumber->GetComponent<Cucumber>()->isWall);
    EXPECT_TRUE(level.wall->GetComponent<Cucumber>()->isWall);
}

TEST_F(PickupPrefab, ItemModelsAreDistinctPerKindAndSharedAcrossPickups) {
    PrefabLevel level = BuildPrefabLevel();
    // Sets of mesh pointers drop duplicates, so a final size of 5 means that no two of the five
    // kinds share a mesh.
    std::set<const Mesh*> foods;
    std::set<const Mesh*> veggies;
    for (int i = 0; i < PickupItems::itemKinds; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const Mesh* food = level.burger->child(0)->child(index)->GetComponent<MeshRenderer>()->mesh.get();
        // Both burgers must point to the same mesh object for each kind; an equal copy would fail
        // here.
        EXPECT_EQ(food, level.secondBurger->child(0)->child(index)->GetComponent<MeshRenderer>()->mesh.get());
        foods.insert(food);
        veggies.insert(level.cucumber->child(0)->child(index)->GetComponent<MeshRenderer>()->mesh.get());
    }
    EXPECT_EQ(foods.size(), 5u);
    EXPECT_EQ(veggies.size(), 5u);
}

TEST_F(PickupPrefab, PickupsInsideTheShowWindowShowTheStoredItem) {
    PrefabLevel level = BuildPrefabLevel();
    // Stored item 1 means index 1 of the five models, counted from zero, and the other four must
    // be inactive.
    const std::vector<bool> onlyOne{false, true, false, false, false};
    EXPECT_EQ(ShownItems(*level.burger), onlyOne);
    EXPECT_EQ(ShownItems(*level.cucumber), onlyOne);
    EXPECT_EQ(ShownItems(*level.wall), onlyOne);
}

TEST_F(PickupPrefab, GateShowsItsNameAndKind) {
    PrefabLevel level = BuildPrefabLevel();
    auto* gate = level.gate->GetComponent<gates>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->type, gates::color::Red);
    ASSERT_TRUE(gate->title);
    EXPECT_EQ(gate->title->text, "-2 Cucumbers");
    ASSERT_TRUE(gate->objParent);
    // For a red gate the first child of this parent has to be the active one.
    EXPECT_TRUE(gate->objParent->child(0)->activeSelf());
    EXPECT_TRUE(level.gate->GetComponent<Collider>()->isTrigger());
}

TEST_F(PickupPrefab, RunningThroughTheLevelTakesPickupsAndKeepsTheWall) {
    PrefabLevel level = BuildPrefabLevel();
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> burger(level.burger);
    Ref<GameObject> wall(level.wall);
    level.scene.MoveRunnerTo({-1.5f, 0.0f, 10.0f});
    EXPECT_TRUE(PickupTestScene::SoundPlaying("big"));
    level.scene.MoveRunnerTo({0.0f, 0.0f, 20.0f});
    EXPECT_TRUE(PickupTestScene::SoundPlaying("wall"));
    // Longer than the 0.3 s shrink, so the burger is gone while the wall, which is never used up,
    // remains.
    level.scene.world->StepSeconds(0.5f);
    EXPECT_FALSE(burger);
    EXPECT_TRUE(wall);
}
