/*
 * Checks which of the five item models a pickup shows. PickupItems::Choose is first tested alone:
 * a stored number below five is used as it is, while five or more uses a draw that is made once
 * and then held through a flag and a number passed by reference. Whole levels are then built to
 * show that burgers share one such pair and cucumbers another, both in static members. Because
 * those outlive a level, the fixture resets them before each of its tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/PickupItems.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/run/PickupTestScene.h"

using namespace engine;

namespace {

class PickupItemChoice : public ::testing::Test {
protected:
    void SetUp() override { ResetPickupChoice(); }
};

struct Level {
    PickupTestScene scene;
    std::vector<Ref<Burger>> burgers;
    std::vector<Ref<Cucumber>> cucumbers;
};

// Build runs the callback before it returns, so capturing the local `out` by reference is sound
// and both lists are full when the scene is stored.
Level LevelWithStoredItem(int itemno) {
    Level out;
    PickupTestScene::Setup setup;
    setup.storedInts = {{PrefKeys::itemno, itemno}};
    setup.extra = [&](Scene& s) {
        // Six rows at z 5, 7 and so on to 15, burgers on the left and cucumbers on the right. With
        // separate even draws, six burgers would agree only once in 5^5 = 3125 levels, so
        // agreement points to a shared draw.
        for (int i = 0; i < 6; ++i) {
            out.burgers.push_back(AddTestBurger(s, {-1.5f, 0.0f, 5.0f + 2.0f * static_cast<float>(i)}));
            out.cucumbers.push_back(AddTestCucumber(s, {1.5f, 0.0f, 5.0f + 2.0f * static_cast<float>(i)}));
        }
    };
    out.scene = PickupTestScene::Build(std::move(setup));
    return out;
}

// Collecting into a set drops repeats, so a result with one element means that all burgers in the
// level show the same item.
std::set<int> BurgerItems(const Level& level) {
    std::set<int> items;
    for (const auto& b : level.burgers) items.insert(b->itemNo);
    return items;
}

std::set<int> CucumberItems(const Level& level) {
    std::set<int> items;
    for (const auto& c : level.cucumbers) items.insert(c->itemNo);
    return items;
}

}  // namespace

struct ChooseCase {
    int stored;
    bool isRandomBefore;
    int randomBefore;
    bool expectDraw;  // a fresh draw in 0..4 replaces randomBefore
    int expected;     // when no draw
};

class PickupItemsChoose : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(PickupItemsChoose, StoredBelowFiveIsUsedElseTheSharedDraw) {
    const ChooseCase& c = GetParam();
    TestWorld world;  // the engine's random generator
    // Choose may write to both arguments, so it gets copies and the case keeps the starting values
    // for comparison.
    bool isRandom = c.isRandomBefore;
    int randomNo = c.randomBefore;
    const int chosen = PickupItems::Choose(c.stored, isRandom, randomNo);
    if (c.expectDraw) {
        EXPECT_TRUE(isRandom);
        EXPECT_GE(chosen, 0);
        EXPECT_LT(chosen, PickupItems::itemKinds);
        // The draw has to be written back as well as returned, since later pickups read it from
        // there.
        EXPECT_EQ(chosen, randomNo);
    } else {
        EXPECT_EQ(chosen, c.expected);
        EXPECT_EQ(isRandom, c.isRandomBefore) << "a stored item below five leaves the flag alone";
        EXPECT_EQ(randomNo, c.randomBefore);
    }
}

// The third case holds a draw of 2, yet the stored 4 wins because it is below five. Five is the
// first value that draws, and 9 shows that larger ones do too.
INSTANTIATE_TEST_SUITE_P(Cases, PickupItemsChoose,
                         ::testing::Values(ChooseCase{0, false, 0, false, 0}, ChooseCase{3, false, 0, false, 3},
                                           ChooseCase{4, true, 2, false, 4}, ChooseCase{5, false, 0, true, 0},
                                           ChooseCase{9, false, 0, true, 0}));

TEST(PickupItemsChooseHeld, AChoiceHeldIsNotDrawnAgain) {
    TestWorld world;
    bool isRandom = true;
    int randomNo = 2;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PickupItems::Choose(7, isRandom, randomNo), 2);
    EXPECT_TRUE(isRandom);
}

TEST(PickupItemsChooseHeld, DrawsCoverEveryItem) {
    TestWorld world;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Clearing the flag in each round forces a new draw. The -1 lies outside 0..4, so a draw
        // that was never made would show up in the set.
        bool isRandom = false;
        int randomNo = -1;
        seen.insert(PickupItems::Choose(5, isRandom, randomNo));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(PickupItemChoice, StoredItemThreeShowsOnEveryPickup) {
    Level level = LevelWithStoredItem(3);
    EXPECT_EQ(BurgerItems(level), std::set<int>{3});
    EXPECT_EQ(CucumberItems(level), std::set<int>{3});
    EXPECT_FALSE(Burger::isRandom);
    EXPECT_FALSE(Cucumber::isThinRandom);
}

TEST_F(PickupItemChoice, WithoutAStoredItemEveryPickupShowsTheFirst) {
    Level level = LevelWithStoredItem(0);
    EXPECT_EQ(BurgerItems(level), std::set<int>{0});
    EXPECT_EQ(CucumberItems(level), std::set<int>{0});
}

TEST_F(PickupItemChoice, StoredFiveGivesEachFamilyOneSharedRandomItem) {
    Level level = LevelWithStoredItem(5);
    ASSERT_TRUE(Burger::isRandom);
    ASSERT_TRUE(Cucumber::isThinRandom);
    // Each family is compared with its own static number. The two draws are separate and may
    // differ, so burgers are not compared with cucumbers.
    EXPECT_EQ(BurgerItems(level), std::set<int>{Burger::randomItemNo});
    EXPECT_EQ(CucumberItems(level), std::set<int>{Cucumber::ThinrandomItemNo});
    EXPECT_GE(Burger::randomItemNo, 0);
    EXPECT_LT(Burger::randomItemNo, 5);
}

TEST_F(PickupItemChoice, TheSharedItemHoldsIntoTheNextLevelUntilTheFlagIsCleared) {
    // Sets the state a previous level would leave behind. The two numbers differ, so a family
    // reading the other's choice would be noticed.
    Burger::isRandom = true;
    Burger::randomItemNo = 4;
    Cucumber::isThinRandom = true;
    Cucumber::ThinrandomItemNo = 1;
    Level level = LevelWithStoredItem(6);
    EXPECT_EQ(BurgerItems(level), std::set<int>{4});
    EXPECT_EQ(CucumberItems(level), std::set<int>{1});
}
