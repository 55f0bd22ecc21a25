// Buying health and strength with coins: prices, values, the store and what the start screen
// shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/PrefKeys.h"
#include "tests/game/ui/UpgradeTestScene.h"

namespace {

// The state after all taps of a case. Prices are those of the next purchase, not the ones just
// paid. A button that was not tapped keeps its defaults: health 100, extra 0, price 50 and level
// 1, or strength 35, price 50 and level 1.
struct Expected {
    int coins;
    int health;
    int extraHealth;
    int healthPrice;
    int healthLevel;
    int strength;
    int strengthPrice;
    int strengthLevel;
};

struct PurchaseCase {
    const char* name;
    // Keys left out here make the level start from its defaults.
    std::vector<std::pair<std::string, int>> stored;
    std::string taps;  // 'h' health, 's' strength
    Expected expected;
};

// Calls the purchase directly, without the button or its input. Any letter other than 'h' buys
// strength.
void Tap(InGameUI& ui, char which) {
    if (which == 'h')
        ui.IncreaseHealth();
    else
        ui.IncreaseStrength();
}

}  // namespace

TEST(UpgradePurchase, PricesAndValuesFollowTheCoinsSpent) {
    // A health purchase adds 15 health and 13 extra health, a strength purchase adds 5 strength,
    // and both raise their own price by 50 and their level by one. Three strength purchases
    // therefore cost 50 + 100 + 150 = 300 and leave 35 + 15 = 50 strength at a price of 200. The
    // price of -70 leaves the 20 coins alone but still rises by 50, to -20.
    const PurchaseCase cases[] = {
        {"health at 50 with 100 coins", {{PrefKeys::coins, 100}}, "h", {50, 115, 13, 100, 2, 35, 50, 1}},
        {"the exact price is enough", {{PrefKeys::coins, 50}}, "h", {0, 115, 13, 100, 2, 35, 50, 1}},
        {"three strength purchases cost 300", {{PrefKeys::coins, 300}}, "sss", {0, 100, 0, 50, 1, 50, 200, 4}},
        {"two health purchases", {{PrefKeys::coins, 175}}, "hh", {25, 130, 26, 150, 3, 35, 50, 1}},
        {"one balance pays both buttons", {{PrefKeys::coins, 100}}, "hs", {0, 115, 13, 100, 2, 40, 100, 2}},
        {"a damaged negative price costs nothing and pays nothing",
         {{PrefKeys::coins, 20}, {PrefKeys::healthcoin, -70}},
         "h",
         {20, 115, 13, -20, 2, 35, 50, 1}},
        {"stored values go on from where they were",
         {{PrefKeys::coins, 500},
          {PrefKeys::playerhealth, 145},
          {PrefKeys::extraplayerhealth, 26},
          {PrefKeys::healthcoin, 150},
          {PrefKeys::healthlevel, 3},
          {PrefKeys::barvalue, 45},
          {PrefKeys::strengthcoin, 200},
          {PrefKeys::strengthlevel, 4}},
         "hs",
         {150, 160, 39, 200, 4, 50, 250, 5}},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeScene level = UpgradeScene::Build({.storedInts = c.stored});
        InGameUI& ui = *level.ui;
        for (char which : c.taps) Tap(ui, which);

        const Expected& e = c.expected;
        EXPECT_EQ(ui.coins, e.coins);
        EXPECT_EQ(ui.playerPrefHealth, e.health);
        EXPECT_EQ(ui.playerPrefExtraHealth, e.extraHealth);
        EXPECT_EQ(ui.healthCoin, e.healthPrice);
        EXPECT_EQ(ui.healthLvl, e.healthLevel);
        EXPECT_EQ(ui.barValue, e.strength);
        EXPECT_EQ(ui.StrengthCoin, e.strengthPrice);
        EXPECT_EQ(ui.strengthLvl, e.strengthLevel);

        EXPECT_EQ(level.Stored(PrefKeys::coins), e.coins);
        // A button's values are written when it is bought, so an untapped one may have nothing
        // stored although the interface holds its defaults. The balance is shared and is checked
        // in every case.
        if (c.taps.find('h') != std::string::npos) {
            EXPECT_EQ(level.Stored(PrefKeys::playerhealth), e.health);
            EXPECT_EQ(level.Stored(PrefKeys::extraplayerhealth), e.extraHealth);
            EXPECT_EQ(level.Stored(PrefKeys::healthcoin), e.healthPrice);
            EXPECT_EQ(level.Stored(PrefKeys::healthlevel), e.healthLevel);
        }
        if (c.taps.find('s') != std::string::npos) {
            EXPECT_EQ(level.Stored(PrefKeys::barvalue), e.strength);
            EXPECT_EQ(level.Stored(PrefKeys::strengthcoin), e.strengthPrice);
            EXPECT_EQ(level.Stored(PrefKeys::strengthlevel), e.strengthLevel);
        }

        // The texts must be up to date as soon as the purchase returns, since no frame runs before
        // they are read.
        EXPECT_EQ(ui.coinText->text, std::to_string(e.coins));
        EXPECT_EQ(ui.totalHealthText->text, std::to_string(e.health));
        EXPECT_EQ(ui.healthCoinText->text, std::to_string(e.healthPrice));
        EXPECT_EQ(ui.totalStrengthText->text, std::to_string(e.strength));
        EXPECT_EQ(ui.strengthCoinText->text, std::to_string(e.strengthPrice));
        EXPECT_EQ(level.world->sdk().Count(engine::SdkCall::RewardedShow), 0) << "coins paid, no video";
    }
}

// 49 coins are one short of the default price of 50 for both buttons. The tap has to ask for a
// rewarded video under the button's own location and leave balance, values and levels as they
// were.
TEST(UpgradePurchase, BelowThePriceOffersAVideoInsteadOfSpending) {
    struct Case {
        const char* name;
        char which;
        std::string location;
    };
    for (const Case& c :
         {Case{"health", 'h', "healthButton_MainMenu"}, Case{"strength", 's', "strengthButton_MainMenu"}}) {
        SCOPED_TRACE(c.name);
        UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 49}}});
        auto& sdk = level.world->sdk();
        // Holding the result back keeps the video pending. If it could finish at once, the upgrade
        // might be granted before the checks below run.
        sdk.HoldRewardedResults(true);
        Tap(*level.ui, c.which);

        const engine::SdkRecord* shown = sdk.Last(engine::SdkCall::RewardedShow);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name, c.location);
        EXPECT_EQ(level.ui->coins, 49);
        EXPECT_EQ(level.ui->playerPrefHealth, 100);
        EXPECT_EQ(level.ui->barValue, 35);
        EXPECT_EQ(level.ui->healthLvl, 1);
        EXPECT_EQ(level.ui->strengthLvl, 1);
        EXPECT_EQ(level.Stored(PrefKeys::healthlevel), -1) << "nothing is written before the video ends";
    }
}

// The new maximum of 115 has to reach the slider on the runner and the one in the interface, or
// the two would disagree about full health. The strength effect and shake are checked as well, to
// show that the feedback belongs to the pressed button alone.
TEST(UpgradePurchase, HealthReachesTheRunnerAndTheHealthDisplay) {
    UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 100}}});
    level.ui->IncreaseHealth();
    EXPECT_FLOAT_EQ(level.bodySlider->maxValue(), 115.0f);
    EXPECT_FLOAT_EQ(level.ui->healthShowSlider->maxValue(), 115.0f);
    EXPECT_EQ(level.healthEffect->playCount(), 1);
    EXPECT_EQ(level.strengthEffect->playCount(), 0);
    EXPECT_TRUE(level.ui->healthShake->waitTillCompleteAnim) << "the button pulses";
    EXPECT_FALSE(level.ui->strengthShake->waitTillCompleteAnim);
    EXPECT_TRUE(level.ButtonSoundPlayed());
}

// Strength rises from 35 to 40 and is handed to the timing bar at once, without a restart of the
// level.
TEST(UpgradePurchase, StrengthReachesTheTimingBar) {
    UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 100}}});
    level.ui->IncreaseStrength();
    EXPECT_FLOAT_EQ(level.bar->barvalue, 40.0f);
    EXPECT_EQ(level.strengthEffect->playCount(), 1);
    EXPECT_EQ(level.healthEffect->playCount(), 0);
    EXPECT_TRUE(level.ui->strengthShake->waitTillCompleteAnim);
    EXPECT_FLOAT_EQ(level.bodySlider->maxValue(), 100.0f) << "strength leaves the health alone";
    EXPECT_TRUE(level.ButtonSoundPlayed());
}

// The event carries the level after the purchase: health goes from 1 to 2 and strength from the
// stored 6 to 7. The strength price is not stored, so it is still 50 despite the level, and 200
// coins pay for both.
TEST(UpgradePurchase, EachUpgradeSendsThePowerUpEventWithTheLevelReached) {
    UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 200}, {PrefKeys::strengthlevel, 6}}});
    auto& sdk = level.world->sdk();
    level.ui->IncreaseHealth();
    const engine::SdkRecord* health = sdk.Last("powerUpClick");
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->params, engine::AnalyticsParams().Add("type", "button: health").Add("level", 2));

    level.ui->IncreaseStrength();
    const engine::SdkRecord* power = sdk.Last("powerUpClick");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->params, engine::AnalyticsParams().Add("type", "button: power").Add("level", 7));
    // Two purchases give exactly two events, so neither is reported twice.
    EXPECT_EQ(sdk.Count("powerUpClick"), 2);
}

// Analytics and ads are optional for a purchase: health still rises to 115, with no event sent.
// The second press costs 100 against the 50 coins left, so it takes the video path, and without an
// ad manager that has to end quietly with the balance unchanged.
TEST(UpgradePurchase, WorksWithoutTheServicesAndSendsNothing) {
    UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::coins, 100}}, .withServices = false});
    level.ui->IncreaseHealth();
    EXPECT_EQ(level.ui->playerPrefHealth, 115);
    EXPECT_EQ(level.world->sdk().Count("powerUpClick"), 0);
    level.ui->IncreaseHealth();  // 50 coins, price 100: a video, but there is no ad manager
    EXPECT_EQ(level.world->sdk().Count(engine::SdkCall::RewardedShow), 0);
    EXPECT_EQ(level.ui->coins, 50);
}

// No coins are stored, so the reward is the whole balance: 300 - 50 = 250 after a win and 150 - 50
// = 100 after a loss. A purchase that still used the balance from the level start would see 0
// coins, offer a video and leave the strength at 35.
TEST(UpgradePurchase, UpgradeAfterAnOutcomeSpendsTheReward) {
    struct Case {
        const char* name;
        bool won;
        int coinsAfter;  // level 3 pays 300 for a win, 150 for a loss; strength costs 50
    };
    for (const Case& c : {Case{"after a win", true, 250}, Case{"after a loss", false, 100}}) {
        SCOPED_TRACE(c.name);
        UpgradeScene level = UpgradeScene::Build({.storedInts = {{PrefKeys::levelnumber, 3}}});
        InGameUI& ui = *level.ui;
        if (c.won)
            ui.win();
        else
            ui.lose();
        // Cleared before the purchase, so the button check it triggers runs without the hints of a
        // loss and the static flag does not reach the next case.
        InGameUI::isFail = false;
        ui.IncreaseStrength();
        EXPECT_EQ(ui.barValue, 40) << "bought with the reward, not offered as a video";
        EXPECT_EQ(level.Stored(PrefKeys::coins), c.coinsAfter) << "the reward survives the purchase";
    }
}
