// Upgrades paid for with a rewarded video: only a completed video grants one, and it spends
// nothing and keeps the price.
#include <gtest/gtest.h>

#include <string>

#include "game/shell/PrefKeys.h"
#include "tests/game/ui/UpgradeTestScene.h"

using engine::SdkCall;

// The purse holds 49 against a price of 50, one coin short, so the click takes the video path. The
// click alone leaves health at 100; the result arrives during the following Step.
TEST(UpgradeVideo, CompletedHealthVideoUpgradesWithoutSpending) {
    UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 49}}});
    InGameUI& ui = *level.ui;
    ui.IncreaseHealth();
    EXPECT_EQ(ui.playerPrefHealth, 100) << "only the video's result grants the upgrade";
    level.world->Step();

    // One upgrade adds 15 to the starting 100, and the level goes from 1 to 2.
    EXPECT_EQ(ui.playerPrefHealth, 115);
    EXPECT_EQ(ui.playerPrefExtraHealth, 13);
    EXPECT_EQ(ui.healthCoin, 50);
    EXPECT_EQ(ui.healthLvl, 2);
    EXPECT_EQ(ui.coins, 49);
    EXPECT_EQ(level.Stored(PrefKeys::playerhealth), 115);
    EXPECT_EQ(level.Stored(PrefKeys::extraplayerhealth), 13);
    EXPECT_EQ(level.Stored(PrefKeys::healthlevel), 2);
    EXPECT_EQ(level.Stored(PrefKeys::coins), 49) << "the balance is written unchanged";
    // Stored answers -1 for a missing key, so the 50 seen above lives only in the interface and
    // was not saved by the upgrade.
    EXPECT_EQ(level.Stored(PrefKeys::healthcoin), -1) << "the price is not touched";
    EXPECT_EQ(ui.totalHealthText->text, "115");
    EXPECT_EQ(ui.healthCoinText->text, "50");
    EXPECT_EQ(ui.coinText->text, "49");
    // The new total must reach both sliders, the one on the runner's body and the one in the
    // interface.
    EXPECT_FLOAT_EQ(level.bodySlider->maxValue(), 115.0f);
    EXPECT_FLOAT_EQ(ui.healthShowSlider->maxValue(), 115.0f);
    EXPECT_EQ(level.healthEffect->playCount(), 1);
    EXPECT_TRUE(level.ButtonSoundPlayed());

    // The clicked, watched and power-up events, in that order.
    auto& sdk = level.world->sdk();
    EXPECT_EQ(sdk.Count("rvClicked"), 1);
    EXPECT_EQ(sdk.Count("rvWatched"), 1);
    const engine::SdkRecord* power = sdk.Last("powerUpClick");
    ASSERT_NE(power, nullptr);
    // The event carries the level after the upgrade, 2, not the level the button was pressed at.
    EXPECT_EQ(power->params, engine::AnalyticsParams().Add("type", "button: health").Add("level", 2));
}

// Same path for the other button, with 20 coins against a stored price of 100. The bar value rises
// by 5, from 35 to 40.
TEST(UpgradeVideo, CompletedStrengthVideoUpgradesWithoutSpending) {
    UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 20}, {PrefKeys::strengthcoin, 100}}});
    InGameUI& ui = *level.ui;
    ui.IncreaseStrength();
    level.world->Step();

    EXPECT_EQ(ui.barValue, 40);
    EXPECT_EQ(ui.StrengthCoin, 100);
    EXPECT_EQ(ui.strengthLvl, 2);
    EXPECT_EQ(ui.coins, 20);
    EXPECT_EQ(level.Stored(PrefKeys::barvalue), 40);
    // Here the price was stored before the boot, so an untouched price reads back as 100 and not
    // as -1.
    EXPECT_EQ(level.Stored(PrefKeys::strengthcoin), 100);
    EXPECT_EQ(level.Stored(PrefKeys::strengthlevel), 2);
    EXPECT_EQ(level.Stored(PrefKeys::coins), 20);
    EXPECT_EQ(ui.totalStrengthText->text, "40");
    EXPECT_EQ(ui.strengthCoinText->text, "100");
    // The timing bar keeps its own copy of the value, which has to follow the upgrade without a
    // new level start.
    EXPECT_FLOAT_EQ(level.bar->barvalue, 40.0f);
    EXPECT_EQ(level.strengthEffect->playCount(), 1);
    const engine::SdkRecord* power = level.world->sdk().Last("powerUpClick");
    ASSERT_NE(power, nullptr);
    // The event names this button "power", unlike the "strength" used in the video locations.
    EXPECT_EQ(power->params, engine::AnalyticsParams().Add("type", "button: power").Add("level", 2));
}

// Runs each case for both buttons in a newly built level, so nothing granted in one round can hide
// in the next.
TEST(UpgradeVideo, UnfinishedOrUnavailableVideoChangesNothing) {
    struct Case {
        const char* name;
        bool ready;
        bool watched;
        bool popupShown;
        const char* logLine;
    };
    // In the first case the video is shown but its result is negative: a log line and no popup. In
    // the second no video is ready, so the popup appears, and the positive result queued for it
    // must not grant anything.
    const Case cases[] = {
        {"video not watched to the end", true, false, false, "Ad Not Completed!"},
        {"no video ready", false, true, true, nullptr},
    };
    for (const Case& c : cases) {
        for (char which : {'h', 's'}) {
            SCOPED_TRACE(std::string(c.name) + (which == 'h' ? ", health" : ", strength"));
            UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 10}}});
            auto& sdk = level.world->sdk();
            sdk.SetRewardedReady(c.ready);
            // Readiness and result are set before the click, because the click is what asks for
            // the video.
            sdk.QueueRewardedResult(c.watched);
            InGameUI& ui = *level.ui;
            if (which == 'h')
                ui.IncreaseHealth();
            else
                ui.IncreaseStrength();
            // Three frames, where a completed video needs one, leave time for a wrong grant to
            // show up.
            level.world->Step(3);

            EXPECT_EQ(ui.coins, 10);
            EXPECT_EQ(ui.playerPrefHealth, 100);
            EXPECT_EQ(ui.playerPrefExtraHealth, 0);
            EXPECT_EQ(ui.barValue, 35);
            EXPECT_EQ(ui.healthLvl, 1);
            EXPECT_EQ(ui.strengthLvl, 1);
            // These keys were not seeded, so -1 proves that no upgrade was saved, not even with
            // its old value.
            for (const char* key :
                 {PrefKeys::playerhealth, PrefKeys::barvalue, PrefKeys::healthlevel, PrefKeys::strengthlevel})
                EXPECT_EQ(level.Stored(key), -1) << key;
            EXPECT_EQ(sdk.Count("powerUpClick"), 0);
            EXPECT_FALSE(level.ButtonSoundPlayed());
            EXPECT_EQ(level.noAdsPopup->activeSelf(), c.popupShown);
            // A show request may go out only when a video is ready.
            EXPECT_EQ(sdk.Count(SdkCall::RewardedShow), c.ready ? 1 : 0);
            if (c.logLine) {
                EXPECT_TRUE(level.world->log().Contains(c.logLine));
            }
        }
    }
}

// The location is the button's name plus a suffix for the level kind, so "healthButton" becomes
// "healthButton_BonusLevel" in a bonus fight.
TEST(UpgradeVideo, LocationNamesTheLevelKind) {
    struct Case {
        bool bonusFight;
        const char* health;
        const char* strength;
    };
    for (const Case& c : {Case{false, "healthButton_MainMenu", "strengthButton_MainMenu"},
                          Case{true, "healthButton_BonusLevel", "strengthButton_BonusLevel"}}) {
        SCOPED_TRACE(c.bonusFight ? "bonus fight" : "other level");
        UpgradeScene level = UpgradeScene::Build({.bonusFight = c.bonusFight});
        EXPECT_EQ(level.ui->GetLocation("healthButton"), c.health);
        // Holding the results keeps the first video from granting its upgrade between the two
        // clicks.
        level.world->sdk().HoldRewardedResults(true);
        level.ui->IncreaseHealth();
        level.ui->IncreaseStrength();
        // Strength was clicked last, so the latest event is its own. The health location is
        // checked through the show request further down.
        const engine::SdkRecord* clicked = level.world->sdk().Last("rvClicked");
        ASSERT_NE(clicked, nullptr);
        EXPECT_EQ(clicked->params.StringValue("location").value_or(""), c.strength);
        EXPECT_EQ(level.world->sdk().Count(SdkCall::RewardedShow, c.health), 1);
    }
}

// Two seconds pass with the result held back and health stays at 100. After delivery a second
// frame is stepped, so a repeated grant would push the level beyond 2.
TEST(UpgradeVideo, ResultArrivingLateStillGrantsTheUpgradeOnce) {
    UpgradeScene level = UpgradeScene::Build();
    auto& sdk = level.world->sdk();
    sdk.HoldRewardedResults(true);
    level.ui->IncreaseHealth();
    level.world->StepSeconds(2.0f);
    EXPECT_EQ(level.ui->playerPrefHealth, 100);
    sdk.DeliverPending();
    level.world->Step(2);
    EXPECT_EQ(level.ui->playerPrefHealth, 115);
    EXPECT_EQ(level.ui->healthLvl, 2);
}
