// The win and loss screens: the coins they pay, the screens they show, the interstitial they ask
// for and the mission events they send.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/sdk/SdkRecord.h"
#include "engine/ui/Text.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/ui/OutcomeTestLevel.h"

using namespace engine;

namespace {

enum class Outcome { win, lose };

void Finish(InGameUI& ui, Outcome outcome) {
    if (outcome == Outcome::win)
        ui.win();
    else
        ui.lose();
}

// Order and repeats are kept, so comparing the whole list also catches an interstitial that is
// asked for twice.
std::vector<std::string> InterstitialLocations(RecordingSdk& sdk) {
    std::vector<std::string> locations;
    for (const SdkRecord& record : sdk.records())
        if (record.call == SdkCall::Interstitial) locations.push_back(record.name);
    return locations;
}

}  // namespace

TEST(OutcomeReward, CoinsGoToTheStoreAndTheInMemoryBalance) {
    struct Case {
        Outcome outcome;
        int level;
        int reward;
    };
    // A win pays 100 coins per level and a loss half of that: level 7 gives 700 or 350, and level
    // 1 gives 100 or 50.
    for (const Case c : {Case{Outcome::win, 7, 700}, Case{Outcome::lose, 7, 350}, Case{Outcome::win, 1, 100},
                         Case{Outcome::lose, 1, 50}, Case{Outcome::lose, 3, 150}}) {
        SCOPED_TRACE((c.outcome == Outcome::win ? "win at level " : "loss at level ") + std::to_string(c.level));
        OutcomeTestLevel level;
        // Scene indices run one ahead of level numbers here, so level 1 is played in scene 2. The
        // opening balance of 1000 shows that the reward is added and does not replace the balance.
        level.Open(c.level + 1, {{PrefKeys::levelnumber, c.level}, {PrefKeys::coins, 1000}});
        InGameUI& ui = level.ui();
        Finish(ui, c.outcome);

        EXPECT_EQ(level.StoredInt(PrefKeys::coins), 1000 + c.reward);
        EXPECT_EQ(ui.coins, 1000 + c.reward) << "a later spend must not write the old balance back";
        const Ref<Text>& shown = c.outcome == Outcome::win ? ui.WincoinText : ui.FailcoinText;
        EXPECT_EQ(shown->text, std::to_string(c.reward));
        // The reward text is checked right after the outcome, while the balance text is given
        // these frames to catch up with the new sum.
        level.Step();
        EXPECT_EQ(ui.coinText->text, std::to_string(1000 + c.reward));
    }
}

// A fight-only win holds back the win panel and shows a gift panel first, picked by the stored
// gender: 0 for the girl, 1 for the boy. A fight-only loss goes straight to the fail panel
// whatever the gender. The header is hidden in each case.
TEST(OutcomeReward, ScreensShownByEachOutcome) {
    struct Case {
        std::string name;
        OutcomeLevelKind kind;
        int gender;
        Outcome outcome;
        bool win, fail, girlGift, boyGift;
    };
    const Case cases[] = {
        {"normal win", {}, 0, Outcome::win, true, false, false, false},
        {"bonus fight win", {.bonusFight = true}, 0, Outcome::win, true, false, false, false},
        {"fight-only win, girl: her gift first", {.onlyFighting = true}, 0, Outcome::win, false, false, true, false},
        {"fight-only win, boy: his gift first", {.onlyFighting = true}, 1, Outcome::win, false, false, false, true},
        {"normal loss", {}, 0, Outcome::lose, false, true, false, false},
        {"fight-only loss", {.onlyFighting = true}, 1, Outcome::lose, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is static, so a loss in one round would still be set in the next and spoil the
        // check of a win.
        InGameUI::isFail = false;
        OutcomeTestLevel level(c.kind);
        level.Open(5, {{PrefKeys::genders, c.gender}});
        InGameUI& ui = level.ui();
        Finish(ui, c.outcome);
        EXPECT_FALSE(ui.header->activeSelf());
        EXPECT_EQ(ui.levelwinPanel->activeSelf(), c.win);
        EXPECT_EQ(ui.levelFailPanel->activeSelf(), c.fail);
        EXPECT_EQ(ui.bonusItemUnlockPanel->activeSelf(), c.girlGift);
        EXPECT_EQ(ui.boy_bonusItemUnlockPanel->activeSelf(), c.boyGift);
        EXPECT_EQ(InGameUI::isFail, c.outcome == Outcome::lose);
    }
    InGameUI::isFail = false;
}

TEST(OutcomeReward, InterstitialAfterEveryOutcomeButABonusFightWin) {
    struct Case {
        std::string name;
        OutcomeLevelKind kind;
        Outcome outcome;
        // Empty means that no interstitial may be asked for. Only the bonus fight win is exempt; a
        // bonus fight loss still asks for one, so the rule depends on kind and outcome together.
        std::optional<std::string> location;
    };
    const Case cases[] = {
        {"normal win", {}, Outcome::win, "LevelComplete"},
        {"fight-only win", {.onlyFighting = true}, Outcome::win, "LevelComplete"},
        {"fly level win", {.flyLevel = true}, Outcome::win, "LevelComplete"},
        {"bonus fight win", {.bonusFight = true}, Outcome::win, std::nullopt},
        {"normal loss", {}, Outcome::lose, "LevelFailed"},
        {"bonus fight loss", {.bonusFight = true}, Outcome::lose, "LevelFailed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutcomeTestLevel level(c.kind);
        level.Open(6);
        // Forgets the calls made while the level opened, leaving only those of the outcome.
        level.world().sdk().ClearRecords();
        Finish(level.ui(), c.outcome);
        level.Step();
        const std::vector<std::string> expected =
            c.location ? std::vector<std::string>{*c.location} : std::vector<std::string>{};
        EXPECT_EQ(InterstitialLocations(level.world().sdk()), expected);
    }
}

// The stored numbers run opposite ways in the two kinds of level. Under condition a win is 2 and a
// loss 1, while under eventwinbonus a win is 1 and a loss 2, so the two keys can't share one
// mapping.
TEST(OutcomeReward, MissionEventAndStoredStartTypeOfTheNextStart) {
    struct Case {
        std::string name;
        bool bonus;
        Outcome outcome;
        std::string event;
        std::string missionType;
        std::string key;
        int stored;
    };
    const Case cases[] = {
        {"normal win", false, Outcome::win, "missionCompleted", "level", PrefKeys::condition, 2},
        {"normal loss", false, Outcome::lose, "missionFailed", "level", PrefKeys::condition, 1},
        {"bonus fight win", true, Outcome::win, "missionCompleted", "bonus", PrefKeys::eventwinbonus, 1},
        {"bonus fight loss", true, Outcome::lose, "missionFailed", "bonus", PrefKeys::eventwinbonus, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutcomeTestLevel level({.bonusFight = c.bonus});
        level.Open(8, {{PrefKeys::eventlevelnumber, 6}});
        Finish(level.ui(), c.outcome);

        const SdkRecord* sent = level.world().sdk().Last(c.event);
        // Stops the test here if no such event was sent, since the pointer is read below.
        ASSERT_NE(sent, nullptr);
        AnalyticsParams expected;
        // The mission ID is the stored event level number plus one, so 6 is sent as 7. The start
        // type is "new" because no earlier outcome is stored under either key.
        expected.Add("missionType", c.missionType).Add("missionID", 7).Add("missionStartedType", "new");
        EXPECT_EQ(sent->params, expected);
        EXPECT_EQ(level.StoredInt(c.key, -1), c.stored);
        // Only a normal level is held to resetting played. The default of -1 makes sure that the 0
        // was really written.
        if (!c.bonus) {
            EXPECT_EQ(level.StoredInt(PrefKeys::played, -1), 0);
        }
    }
}
