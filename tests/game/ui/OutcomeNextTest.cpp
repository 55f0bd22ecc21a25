// Next and Retry: the order of the level scenes, the stored progress Next moves on, the
// opponent's growth, the food models' steps and the analytics start type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/ui/OutcomeTestLevel.h"

// The cases sit at the edges of the sequence. From 2, 9, 10 and 29 a press moves on by one, while
// from 30, the last index, it returns to 10 rather than 2, so the loop after the last scene leaves
// out scenes 2 to 9. The stored index has to match the opened scene, because the next press counts
// on from it.
TEST(OutcomeNext, OpensTheNextSceneOfTheSequence) {
    struct Case {
        int stored;  // "looplevels", the scene being played
        int opened;
    };
    for (const Case c : {Case{2, 3}, Case{9, 10}, Case{10, 11}, Case{29, 30}, Case{30, 10}}) {
        SCOPED_TRACE("from scene " + std::to_string(c.stored));
        OutcomeTestLevel level;
        level.Open(c.stored, {{PrefKeys::looplevels, c.stored}});
        level.ui().OnNextButtonpress();
        // The press asks for the scene change and the frames run here carry it out, so the active
        // scene can be checked only after this step.
        level.Step();
        EXPECT_EQ(level.activeScene(), c.opened);
        EXPECT_EQ(level.StoredInt(PrefKeys::looplevels), c.opened);
    }
}

// With nothing stored, Next has to work from the defaults. The results 2 and 1 show that the level
// number counts from 1 and the event level number from 0, since one press raises both by one.
TEST(OutcomeNext, FirstLaunchDefaultsLeadFromSceneTwoToThree) {
    OutcomeTestLevel level;
    level.Open(2);
    level.ui().OnNextButtonpress();
    level.Step();
    EXPECT_EQ(level.activeScene(), 3);
    EXPECT_EQ(level.StoredInt(PrefKeys::levelnumber), 2);
    EXPECT_EQ(level.StoredInt(PrefKeys::eventlevelnumber), 1);
    // The accessor looks the interface up again, so this reads the copy that the newly started
    // level loaded from the store, not a field of the level that was left.
    EXPECT_EQ(level.ui().levelPrefNo, 2);
}

// Scene 5 is open while the store holds an index below the first level scene, so the result shows
// that Next goes by the stored value. Adding one to -4 or 0 would give -3 or 1, neither of which
// is a level; all three inputs have to end at 2.
TEST(OutcomeNext, DamagedSceneIndexRestartsTheLevelsInsteadOfTheBootScenes) {
    for (const int stored : {-4, 0, 1}) {
        SCOPED_TRACE("stored " + std::to_string(stored));
        OutcomeTestLevel level;
        level.Open(5, {{PrefKeys::looplevels, stored}});
        level.ui().OnNextButtonpress();
        level.Step();
        EXPECT_EQ(level.activeScene(), 2);
    }
}

// No frame runs after the press, so both numbers must be written during the press itself, before
// the scene change takes effect.
TEST(OutcomeNext, RaisesTheLevelNumbers) {
    OutcomeTestLevel level;
    level.Open(12, {{PrefKeys::looplevels, 12}, {PrefKeys::levelnumber, 11}, {PrefKeys::eventlevelnumber, 40}});
    level.ui().OnNextButtonpress();
    EXPECT_EQ(level.StoredInt(PrefKeys::levelnumber), 12);
    EXPECT_EQ(level.StoredInt(PrefKeys::eventlevelnumber), 41);
}

// One press adds 15 to the enemy's health, 13 to the extra health and 5 to the strength: 130, 26
// and 40 become 145, 39 and 45. After a fly level the three stored values stay as they were; the
// other kinds all count as fights here.
TEST(OutcomeNext, OpponentGrowsExceptAfterAFlyLevel) {
    struct Case {
        std::string name;
        OutcomeLevelKind kind;
        bool grows;
    };
    const Case cases[] = {
        {"normal level", {}, true},
        {"fight-only level", {.onlyFighting = true}, true},
        {"bonus fight level", {.bonusFight = true}, true},
        {"fly bonus level", {.flyLevel = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutcomeTestLevel level(c.kind);
        level.Open(9, {{PrefKeys::enemyhealth, 130}, {PrefKeys::extraenemyhealth, 26}, {PrefKeys::enemystrength, 40}});
        level.ui().OnNextButtonpress();
        EXPECT_EQ(level.StoredInt(PrefKeys::enemyhealth), c.grows ? 145 : 130);
        EXPECT_EQ(level.StoredInt(PrefKeys::extraenemyhealth), c.grows ? 39 : 26);
        EXPECT_EQ(level.StoredInt(PrefKeys::enemystrength), c.grows ? 45 : 40);
    }
}

// Starting at scene 2, press 28 opens scene 30 and press 29 goes back to 10, so the run also shows
// that the food count is not disturbed by the wrap of the scenes.
TEST(OutcomeNext, FoodModelStepsEverySeventhPressAndStopsAtTheLast) {
    // "itemno" after each of the first 42 presses.
    std::vector<int> expected;
    // Integer division gives the step: presses 1 to 6 give 0, press 7 gives 1 and press 35 gives
    // 5. Press 42 would give 6 and is held at 5, the last model.
    for (int press = 1; press <= 42; ++press) expected.push_back(press / 7 < 5 ? press / 7 : 5);

    OutcomeTestLevel level;
    level.Open(2);
    std::vector<int> seen;
    for (int press = 1; press <= 42; ++press) {
        level.ui().OnNextButtonpress();
        seen.push_back(level.StoredInt(PrefKeys::itemno));
        // Each press is made on a freshly started level, so the count towards the next model has
        // to survive in the store between levels.
        level.Step();
    }
    EXPECT_EQ(seen, expected);
}

// A press raises the count until it would reach seven, then moves the model on and sets the count
// to 0: model 0 with count 5 becomes count 6, and with count 6 becomes model 1, count 0. At model
// 5 the count still starts over but the model stays.
TEST(OutcomeNext, FoodModelStepTable) {
    struct Case {
        int itemno, itemcount;
        int nextItemno, nextItemcount;
    };
    const Case cases[] = {
        {0, 0, 0, 1},  {0, 5, 0, 6}, {0, 6, 1, 0}, {3, 6, 4, 0},
        {4, 6, 5, 0},  {5, 6, 5, 0}, {9, 6, 5, 0},  // a damaged model number falls back to the last
        {2, 11, 3, 0},                              // a damaged count past six steps at once
    };
    for (const Case c : cases) {
        SCOPED_TRACE("itemno " + std::to_string(c.itemno) + ", itemcount " + std::to_string(c.itemcount));
        OutcomeTestLevel level;
        level.Open(4, {{PrefKeys::itemno, c.itemno}, {PrefKeys::itemcount, c.itemcount}});
        level.ui().OnNextButtonpress();
        // The default of -1 tells a missing key from a stored 0, which several cases expect.
        EXPECT_EQ(level.StoredInt(PrefKeys::itemno, -1), c.nextItemno);
        EXPECT_EQ(level.StoredInt(PrefKeys::itemcount, -1), c.nextItemcount);
    }
}

// Both flags are static, so they do not belong to a level's objects and a scene load does not
// reset them by itself. They are read without running a frame, which means the press has to clear
// them.
TEST(OutcomeNext, NextLevelDrawsItsFoodModelsAgain) {
    OutcomeTestLevel level;
    level.Open(3);
    Burger::isRandom = true;
    Cucumber::isThinRandom = true;
    level.ui().OnNextButtonpress();
    EXPECT_FALSE(Burger::isRandom);
    EXPECT_FALSE(Cucumber::isThinRandom);
}

// The two kinds of level record a win under different keys, and Next has to clear the one in use,
// or the following level would begin with the result of the last.
TEST(OutcomeNext, NextLevelStartsAsNew) {
    struct Case {
        bool bonus;
        const char* key;
    };
    for (const Case c : {Case{false, PrefKeys::condition}, Case{true, PrefKeys::eventwinbonus}}) {
        SCOPED_TRACE(c.bonus ? "bonus fight level" : "normal level");
        OutcomeTestLevel level({.bonusFight = c.bonus});
        level.Open(6);
        level.ui().win();
        // Without this check the test could pass on a level whose win had recorded nothing.
        ASSERT_NE(level.StoredInt(c.key), 0);
        level.ui().OnNextButtonpress();
        EXPECT_EQ(level.StoredInt(c.key, -1), 0);
    }
}

// Unlike Next, Retry keeps the scene index and the level number, so the same level is played again
// with whatever the loss has already paid.
TEST(OutcomeRetry, ReloadsTheCurrentSceneAndWritesNothing) {
    OutcomeTestLevel level;
    level.Open(17, {{PrefKeys::looplevels, 17}, {PrefKeys::levelnumber, 16}, {PrefKeys::coins, 400}});
    level.ui().lose();
    // The baseline is taken after the loss, because losing pays coins and the balance is no longer
    // the 400 stored at the start.
    const int coins = level.StoredInt(PrefKeys::coins);
    const int condition = level.StoredInt(PrefKeys::condition);
    // This reference does not keep the interface alive. It turns false once the old scene is
    // destroyed, which proves a real reload even though the scene index is the same before and
    // after.
    const engine::Ref<InGameUI> before(&level.ui());

    level.ui().OnRetryButtonpress();
    level.Step();
    EXPECT_EQ(level.activeScene(), 17);
    EXPECT_FALSE(before) << "the old level is gone";
    EXPECT_EQ(level.StoredInt(PrefKeys::looplevels), 17);
    EXPECT_EQ(level.StoredInt(PrefKeys::levelnumber), 16);
    EXPECT_EQ(level.StoredInt(PrefKeys::coins), coins);
    EXPECT_EQ(level.ui().coins, coins);
    EXPECT_EQ(level.StoredInt(PrefKeys::condition), condition);
    // The flag is static and outlives this world, so it is put back for the tests that follow in
    // the same process.
    InGameUI::isFail = false;
}
