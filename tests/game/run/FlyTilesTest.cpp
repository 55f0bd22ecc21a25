/*
 * Tests the floor tiles the knocked-back enemy lands on: their bonus labels, and the colour change
 * when something touches them. MakeTiles lays three tiles in a row, hangs a box above the middle
 * one and steps once so the tile scripts have started. A test then moves the box into the tile and
 * steps again so the trigger contact is noticed. The box's tag decides whether the tile reacts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextMesh.h"
#include "game/run/parts.h"
#include "tests/support/TestWorld.h"

namespace {

struct LabelCase {
    int index;
    const char* label;
};

class FlyTileLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FlyTileLabelTest, ShowsTheSiblingIndexOverThreeToATenth) {
    EXPECT_EQ(parts::CountLabel(GetParam().index), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlyTileLabelTest,
                         ::testing::Values(LabelCase{0, "X 0"}, LabelCase{1, "X 0.3"}, LabelCase{2, "X 0.7"},
                                           LabelCase{3, "X 1"}, LabelCase{4, "X 1.3"}, LabelCase{5, "X 1.7"},
                                           LabelCase{9, "X 3"}));

// Three tiles in a row with two materials each (the grey one second); a box that can be tagged
// and dropped onto tile 1.
struct TileScene {
    // The world owns the tiles and the box. The colour material is shared with the tile scripts,
    // so a test can recognise it by pointer.
    std::unique_ptr<TestWorld> world;
    std::vector<parts*> tiles;
    std::shared_ptr<engine::Material> colour;
    engine::GameObject* faller = nullptr;
};

std::unique_ptr<TileScene> MakeTiles(const char* fallerTag) {
    auto made = std::make_unique<TileScene>();
    TileScene& out = *made;
    out.colour = std::make_shared<engine::Material>("Gold");
    out.world = TestWorld::WithScene([&out, fallerTag](engine::Scene& s) {
        engine::GameObject* row = s.Create("endPart");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* tile = s.Create("part", row);
            // The tiles are 2 m deep and 2 m apart, so they meet edge to edge; tile 1 covers z
            // from 1 to 3.
            tile->transform.SetPosition({0.0f, 0.0f, static_cast<float>(i) * 2.0f});
            auto* renderer = tile->AddComponent<engine::MeshRenderer>();
            // Grey stands in slots 0 and 2 with another material between them, so a search that
            // stopped at the first grey would be caught.
            renderer->SetMaterials({std::make_shared<engine::Material>("TileGrey"),
                                    std::make_shared<engine::Material>("Edge"),
                                    std::make_shared<engine::Material>("TileGrey 2")});
            auto* trigger = tile->AddComponent<engine::BoxCollider>();
            trigger->SetSize({2.0f, 1.0f, 2.0f});
            trigger->SetIsTrigger(true);
            // The animator starts disabled, which makes its being switched on a visible sign that
            // the tile was touched.
            tile->AddComponent<engine::Animator>()->SetEnabled(false);
            s.Create("countText", tile)->AddComponent<engine::TextMesh>();
            // Only ColorMat is handed over. countText and matNo are left for the script to find,
            // and the tests read them afterwards.
            auto* script = tile->AddComponent<parts>();
            script->ColorMat = out.colour;
            out.tiles.push_back(script);
        }
        out.faller = s.Create("faller");
        out.faller->tag = fallerTag;
        // At height 5 the box is far above the tiles, whose tops are at 0.5, so nothing touches
        // until a test moves it.
        out.faller->transform.SetPosition({0.0f, 5.0f, 2.0f});
        out.faller->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
        // Kinematic, so gravity does not pull the box down and its position is the one the test
        // sets.
        out.faller->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    });
    out.world->Step(1);
    return made;
}

// The last grey is slot 2 of three. The log line for "Edge" shows that the search also passes over
// materials that are not grey.
TEST(FlyTilesTest, EachTileShowsItsBonusAndFindsItsLastGreyMaterial) {
    auto scene = MakeTiles("flyplayer");
    for (std::size_t i = 0; i < scene->tiles.size(); ++i) {
        parts* tile = scene->tiles[i];
        EXPECT_EQ(tile->countText->text, parts::CountLabel(static_cast<int>(i)));
        EXPECT_EQ(tile->matNo, 2);
    }
    EXPECT_TRUE(scene->world->log().Contains("Mat Name Is Edge"));
}

TEST(FlyTilesTest, TheFlyingEnemyColoursTheTileItTouches) {
    auto scene = MakeTiles("flyplayer");
    // The half-metre box now spans y 0.25 to 0.75 and z 1.75 to 2.25, so it overlaps tile 1 and no
    // other.
    scene->faller->transform.SetPosition({0.0f, 0.5f, 2.0f});
    scene->world->Step(3);
    auto* renderer = scene->tiles[1]->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterials()[2], scene->colour);
    // Slot 0 is grey as well but must stay so: only the slot in matNo is replaced.
    EXPECT_EQ(renderer->sharedMaterials()[0]->name, "TileGrey");
    EXPECT_TRUE(scene->tiles[1]->GetComponent<engine::Animator>()->enabled());
    EXPECT_NE(scene->tiles[0]->GetComponent<engine::MeshRenderer>()->sharedMaterials()[2], scene->colour);
}

// Same placement as the test before, with only the tag changed, so the tag alone accounts for the
// different outcome.
TEST(FlyTilesTest, OtherObjectsLeaveTheTilesGrey) {
    auto scene = MakeTiles("WalkingPlayer");
    scene->faller->transform.SetPosition({0.0f, 0.5f, 2.0f});
    scene->world->Step(3);
    auto* renderer = scene->tiles[1]->GetComponent<engine::MeshRenderer>();
    EXPECT_NE(renderer->sharedMaterials()[2], scene->colour);
    EXPECT_FALSE(scene->tiles[1]->GetComponent<engine::Animator>()->enabled());
}

}  // namespace
