// The upgrade buttons' looks (coins or video), the fail-flag hints, the level-2 hint and the
// video impressions the buttons log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/ui/UpgradeTestScene.h"

namespace {

// Active flags of a button's widgets after the level start.
struct Look {
    // `upgradeObj` is the coin look and `adsObj` the video look. The `on` entries show together
    // with the video look and the `off` entries with the coin look.
    bool upgradeObj;
    bool adsObj;
    bool on0;
    bool on1;
    bool hint;
    bool off0;
    bool off1;
};

// Reads each widget's own flag, not its state in the hierarchy, so a hidden parent does not change
// the result.
Look LookOf(const UpgradeButton& b) {
    return {b.upgradeObj->activeSelf(), b.adsObj->activeSelf(),    b.objOn[0]->activeSelf(), b.objOn[1]->activeSelf(),
            b.hint()->activeSelf(),     b.objOff[0]->activeSelf(), b.objOff[1]->activeSelf()};
}

// Compares field by field so that a failure names the widget that is wrong.
void ExpectLook(const UpgradeButton& b, const Look& expected) {
    const Look actual = LookOf(b);
    EXPECT_EQ(actual.upgradeObj, expected.upgradeObj) << "upgradeObj";
    EXPECT_EQ(actual.adsObj, expected.adsObj) << "adsObj";
    EXPECT_EQ(actual.on0, expected.on0) << "on 0";
    EXPECT_EQ(actual.on1, expected.on1) << "on 1";
    EXPECT_EQ(actual.hint, expected.hint) << "hint";
    EXPECT_EQ(actual.off0, expected.off0) << "off 0";
    EXPECT_EQ(actual.off1, expected.off1) << "off 1";
}

// The scene starts with the marks and the hint hidden and the other list entries shown.
constexpr Look kCanPay{true, false, false, false, false, true, true};
// The reverse of the look above in every field but the hint, which stays hidden in both because it
// depends on the fail flag as well.
constexpr Look kCannotPay{false, true, true, true, false, false, false};

}  // namespace

TEST(UpgradeHint, EachButtonShowsTheCoinOrTheVideoLook) {
    struct Case {
        const char* name;
        int coins;
        int healthPrice;
        Look health;
        Look strength;
    };
    // Strength costs its default of 50 throughout. 49 coins miss both prices of 50 by one, 100
    // coins meet the health price exactly, and 60 coins pay for strength but not for health at
    // 100.
    const Case cases[] = {
        {"both affordable", 100, 100, kCanPay, kCanPay},
        {"neither affordable", 49, 50, kCannotPay, kCannotPay},
        {"strength only", 60, 100, kCannotPay, kCanPay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeScene level =
            UpgradeScene::Build({.storedInts = {{PrefKeys::coins, c.coins}, {PrefKeys::healthcoin, c.healthPrice}}});
        {
            SCOPED_TRACE("health");
            ExpectLook(level.health, c.health);
        }
        {
            SCOPED_TRACE("strength");
            ExpectLook(level.strength, c.strength);
        }
    }
}

TEST(UpgradeHint, FailFlagIsClearedAtTheLevelStart) {
    // After a loss with only strength affordable the start-up sets both hints, and the button
    // check that follows at once (no longer seeing the flag) hides them again.
    UpgradeScene level =
        UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 60}, {PrefKeys::healthcoin, 100}}, .failFlag = true});
    EXPECT_FALSE(InGameUI::isFail);
    // These are the same looks as in the strength-only case without a loss, so nothing of the flag
    // is left after the start-up.
    ExpectLook(level.strength, kCanPay);
    ExpectLook(level.health, kCannotPay);
}

// With the flag set, a purchase runs the button check again and the hints appear. Strength's hint
// shows at all three balances, even at 0, while health's depends on its price of 100: it shows at
// 250 but not at 60 or 0.
TEST(UpgradeHint, FailFlagRaisedLaterInTheLevelShowsTheHints) {
    struct Case {
        const char* name;
        int coinsAfter;  // the balance the check sees after the strength purchase
        bool strengthHint;
        bool healthHint;
    };
    // The purchase costs 50; health costs 100.
    const Case cases[] = {
        {"both still affordable", 250, true, true},
        {"strength still affordable, health not", 60, true, false},
        {"neither affordable", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 50 spent on strength is added in advance, so a stored 110 leaves the 60 that the
        // check is meant to see.
        UpgradeScene level =
            UpgradeScene::Build({.storedInts = {{PrefKeys::coins, c.coinsAfter + 50}, {PrefKeys::healthcoin, 100}}});
        // Raised after the scene is built, because the level start would clear it.
        InGameUI::isFail = true;  // a loss or a fall in this level
        level.ui->IncreaseStrength();
        EXPECT_EQ(level.strength.hint()->activeSelf(), c.strengthHint);
        EXPECT_EQ(level.health.hint()->activeSelf(), c.healthHint);
        EXPECT_TRUE(InGameUI::isFail) << "only a level start clears it";
        // The check leaves the static flag set, so it is cleared by hand before the next case.
        InGameUI::isFail = false;
    }
}

// Levels 15 and 16 are the two sides of the threshold, and 40 shows that the change lasts. Running
// each with and without the fail flag checks that a loss does not alter the result and that the
// flag is cleared on both sides of the threshold.
TEST(UpgradeHint, FromLevel16TheButtonsShowTheirValuesAndTheLevelTwoHintGoes) {
    struct Case {
        int level;
        bool valuesShown;
    };
    for (const Case& c : {Case{15, false}, Case{16, true}, Case{40, true}}) {
        for (bool fail : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(c.level) + (fail ? " after a loss" : ""));
            UpgradeScene level = UpgradeScene::Build(
                {.storedInts = {{PrefKeys::levelnumber, c.level}, {PrefKeys::coins, 500}}, .failFlag = fail});
            EXPECT_EQ(level.health.valueDisplay->activeSelf(), c.valuesShown);
            EXPECT_EQ(level.strength.valueDisplay->activeSelf(), c.valuesShown);
            EXPECT_EQ(level.levelTwoHint->activeSelf(), !c.valuesShown);
            EXPECT_FALSE(InGameUI::isFail);
        }
    }
}

// The stored tutorial value decides whether level 2 has been started before. Its first start
// stores 2 and leaves the hint up until an upgrade; a later start hides it at once. Other levels
// touch neither the hint nor the stored value, so the hint keeps the visible state it has in the
// scene.
TEST(UpgradeHint, LevelTwoHintShowsAtTheFirstDisplayOnly) {
    struct Case {
        const char* name;
        int level;
        int storedTutorial;  // -1: never stored
        bool shownAtStart;
        bool shownAfterUpgrade;
        int storedAfterStart;
    };
    const Case cases[] = {
        {"first start of level 2", 2, -1, true, false, 2},
        {"level 2 started before", 2, 2, false, false, 2},
        {"another level", 3, -1, true, true, -1},
        {"another level after level 2", 5, 2, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, int>> stored = {{PrefKeys::levelnumber, c.level}, {PrefKeys::coins, 100}};
        // A case with -1 leaves the key out altogether, so the level meets a missing value rather
        // than a stored -1. Reading a missing key back also gives -1, which the third case relies
        // on.
        if (c.storedTutorial >= 0) stored.emplace_back(PrefKeys::tutorialint, c.storedTutorial);
        UpgradeScene level = UpgradeScene::Build({.storedInts = stored});
        EXPECT_EQ(level.levelTwoHint->activeSelf(), c.shownAtStart);
        EXPECT_EQ(level.Stored(PrefKeys::tutorialint), c.storedAfterStart);
        // 100 coins cover the default price of 50, so this is a plain purchase and no video takes
        // part in hiding the hint.
        level.ui->IncreaseHealth();
        EXPECT_EQ(level.levelTwoHint->activeSelf(), c.shownAfterUpgrade);
    }
}

// An impression is logged at the level start for a button that shows the video look. With strength
// at 50 and health at 100, 0 coins log both, 60 coins log health alone and 100 coins log none.
// Level number 0 and a missing ad manager suppress the events even though both buttons are on
// video.
TEST(UpgradeHint, VideoLookLogsAnImpressionPerButton) {
    struct Case {
        const char* name;
        int coins;
        int levelNumber;
        bool services;
        std::vector<std::string> locations;
    };
    const Case cases[] = {
        {"both on video", 0, 3, true, {"strengthButton_MainMenu", "healthButton_MainMenu"}},
        {"health on video", 60, 3, true, {"healthButton_MainMenu"}},
        {"both on coins", 100, 3, true, {}},
        {"level number 0", 0, 0, true, {}},
        {"no ad manager", 0, 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, c.coins},
                                                                 {PrefKeys::healthcoin, 100},
                                                                 {PrefKeys::levelnumber, c.levelNumber}},
                                                  .withServices = c.services});
        std::vector<std::string> locations;
        // The locations are gathered in the order they were recorded, and the comparison is strict
        // about it: strength comes before health.
        for (const engine::SdkRecord& record : level.world->sdk().records())
            if (record.call == engine::SdkCall::AnalyticsEvent && record.name == "rvImpression")
                locations.push_back(record.params.StringValue("location").value_or(""));
        EXPECT_EQ(locations, c.locations);
    }
}

// No coins are stored, so both buttons are on video and both log. Health logs second, so the last
// impression is the one from the health button; its mission value is the stored level number.
TEST(UpgradeHint, ImpressionCarriesReadinessAndLevel) {
    UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::levelnumber, 7}}});
    const engine::SdkRecord* impression = level.world->sdk().Last("rvImpression");
    ASSERT_NE(impression, nullptr);
    EXPECT_EQ(
        impression->params,
        engine::AnalyticsParams().Add("location", "healthButton_MainMenu").Add("adReady", 1).Add("lastMissionID", 7));
}
