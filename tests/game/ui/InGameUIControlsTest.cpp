/*
 * Drives the interface's controls and timed effects one at a time: the reaction bubble after a
 * stop, the side gauge, the coin text, the bonus rewards, the popup, the character choice, the
 * enemy skin index and the range mapping. Timed tests move the world's clock to just before or
 * after a deadline and look at what is shown. The others call a method directly, stepping a frame
 * only where the per-frame update does the work.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/ui/LevelUiScene.h"

using namespace engine;

namespace {

const Sprite kHappy{"happy", nullptr};
const Sprite kSad{"sad", nullptr};

// The bubble's children are found by position: child 0 carries the reaction image and child 1 the
// perfect mark. Reordering them in the level breaks both helpers.
const Sprite& ShownReaction(const InGameUI& ui) { return ui.smile->child(0)->GetComponent<Image>()->sprite; }
GameObject& PerfectMark(const InGameUI& ui) { return *ui.smile->child(1); }

// Looks at the direct children because hiding the bar switches off its parts; the bar object's own
// state says nothing here.
bool AnyBarPartShown(GameObject& bar) {
    for (std::size_t i = 0; i < bar.childCount(); ++i)
        if (bar.child(i)->activeSelf()) return true;
    return false;
}

}  // namespace

// Two waits run in a row: 0.7 s until the bar's parts go, then 0.5 s for the girl or 0.1 s for the
// boy. The bubble therefore appears at 1.2 s or 0.8 s and stays for 0.8 s.
TEST(InGameUIReaction, BubbleFollowsTheStopWithTheCharactersDelay) {
    struct Case {
        int gender;
        float secondWait;
    };
    for (const Case& c : {Case{0, 0.5f}, Case{1, 0.1f}}) {
        SCOPED_TRACE("gender " + std::to_string(c.gender));
        LevelUiScene level = LevelUiScene::Build({.storedInts = {{PrefKeys::genders, c.gender}}});
        InGameUI& ui = *level.ui;
        TestWorld& w = *level.world;

        ui.ActiveCuttingEmoji(kHappy, true);
        w.StepSeconds(0.65f);
        EXPECT_TRUE(AnyBarPartShown(*level.barMeter));
        w.StepSeconds(0.1f);
        EXPECT_FALSE(AnyBarPartShown(*level.barMeter)) << "the bar's parts go at 0.7 s";
        EXPECT_FALSE(ui.smile->activeSelf());

        const float shownAt = 0.7f + c.secondWait;
        // The clock stands at 0.75 s, so this lands 0.05 s after the bubble appears: 1.25 s for
        // the girl, 0.85 s for the boy. The margin keeps frame rounding from deciding the result,
        // and the 0.8 s step further down ends equally far past the hiding time.
        w.StepSeconds(shownAt + 0.05f - 0.75f);
        ASSERT_TRUE(ui.smile->activeSelf());
        EXPECT_EQ(ShownReaction(ui), kHappy);
        EXPECT_TRUE(PerfectMark(ui).activeSelf());

        w.StepSeconds(0.8f);
        EXPECT_FALSE(ui.smile->activeSelf()) << "shown for 0.8 s";
        EXPECT_FALSE(PerfectMark(ui).activeSelf());
    }
}

TEST(InGameUIReaction, PoorStopShowsNoPerfectMark) {
    LevelUiScene level = LevelUiScene::Build();
    level.ui->ActiveCuttingEmoji(kSad, false);
    // Falls inside the girl's window from 1.2 s to 2.0 s, since an empty store means gender 0.
    level.world->StepSeconds(1.3f);
    ASSERT_TRUE(level.ui->smile->activeSelf());
    EXPECT_EQ(ShownReaction(*level.ui), kSad);
    EXPECT_FALSE(PerfectMark(*level.ui).activeSelf());
}

// Each stop runs its own sequence, so two can overlap. The later one still hides the bar, but when
// its turn for the bubble comes and one is already up, it gives up instead of swapping the sprite
// or extending the time.
TEST(InGameUIReaction, SecondStopWhileShownOnlyHidesTheBar) {
    LevelUiScene level = LevelUiScene::Build();
    InGameUI& ui = *level.ui;
    TestWorld& w = *level.world;

    ui.ActiveCuttingEmoji(kHappy, true);  // girl: bubble from 1.2 s to 2.0 s
    w.StepSeconds(0.3f);
    ui.ActiveCuttingEmoji(kSad, false);  // hides the bar at 1.0 s, finds the bubble shown at 1.5 s
    w.StepSeconds(0.6f);
    // The clock is at 0.9 s, after the first stop hid the bar at 0.7 s, so only the second stop's
    // hiding at 1.0 s can clear this part again.
    level.barMeter->child(0)->SetActive(true);  // the next turn shows the bar again
    w.StepSeconds(0.2f);
    EXPECT_FALSE(AnyBarPartShown(*level.barMeter)) << "the second stop still hides the bar";

    w.StepSeconds(0.5f);  // 1.6 s
    ASSERT_TRUE(ui.smile->activeSelf());
    EXPECT_EQ(ShownReaction(ui), kHappy) << "the bubble on show is not replaced";
    EXPECT_TRUE(PerfectMark(ui).activeSelf());

    // A bubble started by the second stop at 1.5 s would last until 2.3 s and still be up here.
    w.StepSeconds(0.5f);  // 2.1 s
    EXPECT_FALSE(ui.smile->activeSelf());
    w.StepSeconds(1.0f);
    EXPECT_FALSE(ui.smile->activeSelf()) << "the second stop never shows a bubble of its own";
}

// The fill is value / maximum, and a maximum of 0 gives 0 instead of a division by zero. The heart
// object is hidden only at a full gauge, and its animator is enabled exactly when the object is
// hidden. The number drops its fraction, so 99.9 reads 99 and already shows the heart.
TEST(InGameUISideGauge, FillAndHeartFollowTheHealthDisplay) {
    struct Case {
        float maximum;
        float value;
        float fill;
        bool heartShown;
        std::string number;
    };
    const Case cases[] = {
        {100, 100, 1.0f, false, "100"}, {100, 99.9f, 0.999f, true, "99"}, {200, 50, 0.25f, true, "50"},
        {100, 0, 0.0f, true, "0"},      {0, 0, 0.0f, true, "0"},  // a display without a range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
        LevelUiScene level = LevelUiScene::Build();
        InGameUI& ui = *level.ui;
        ui.healthShowSlider->SetMaxValue(c.maximum);
        ui.healthShowSlider->SetValue(c.value);
        level.world->Step();
        EXPECT_NEAR(ui.sideBarImage->fillAmount(), c.fill, 1e-6f);
        EXPECT_EQ(ui.heart->activeSelf(), c.heartShown);
        EXPECT_EQ(ui.heartAnim->enabled(), !c.heartShown);
        EXPECT_EQ(ui.healthShowNo->text, c.number);
    }
}

TEST(InGameUIControls, CoinTextFollowsTheBalanceEveryFrame) {
    LevelUiScene level = LevelUiScene::Build();
    level.ui->coins = 420;
    level.world->Step();
    EXPECT_EQ(level.ui->coinText->text, "420");
    level.ui->coins = 10;
    // No frame is stepped after this call, so the text must be refreshed by the call itself.
    level.ui->UpgradeCoin();
    EXPECT_EQ(level.ui->coinText->text, "10");
}

TEST(InGameUIControls, BonusRewardsAreRevealedOneByOne) {
    LevelUiScene level = LevelUiScene::Build();
    InGameUI& ui = *level.ui;
    // A copy, because AddChoice takes each revealed entry out of the interface's own list, which
    // is empty at the end.
    std::vector<Ref<GameObject>> choices = ui.bonusChoice;
    // With fewer than two rewards the check that the next one stays hidden would never run.
    ASSERT_GE(choices.size(), 2u);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        SCOPED_TRACE(i);
        ui.AddChoice();
        EXPECT_TRUE(choices[i]->activeSelf());
        if (i + 1 < choices.size()) {
            EXPECT_FALSE(choices[i + 1]->activeSelf());
        }
    }
    EXPECT_TRUE(ui.bonusChoice.empty());
    ui.AddChoice();  // nothing left to reveal
    EXPECT_TRUE(ui.bonusChoice.empty());
}

TEST(InGameUIControls, NoAdsMenuShowsThePopupAndPlaysIt) {
    LevelUiScene level = LevelUiScene::Build();
    level.ui->NoAdsMenu();
    EXPECT_TRUE(level.noAdsPopup->activeSelf());
    EXPECT_TRUE(level.ui->menuNoAds->GetTrigger("play"));
}

TEST(InGameUIControls, CharacterButtonStoresTheChoice) {
    LevelUiScene level = LevelUiScene::Build();
    level.ui->OnCharcterSlection(1);
    EXPECT_EQ(level.ui->genderPref, 1);
    // The fallback of -1 tells a stored 0 from nothing stored, which matters for the second pick
    // below.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::genders, -1), 1);
    EXPECT_FALSE(level.characters->isMale) << "the body changes when the shop closes";

    level.ui->OnCharcterSlection(0);
    EXPECT_EQ(level.ui->genderPref, 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::genders, -1), 0);
}

// A number outside 0 and 1 is refused before anything is written: the flag keeps its 0, the store
// stays without an entry and the log names the rule.
TEST(InGameUIControls, MiswiredCharacterButtonChangesNothing) {
    LevelUiScene level = LevelUiScene::Build();
    level.ui->OnCharcterSlection(2);
    EXPECT_EQ(level.ui->genderPref, 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::genders, -1), -1);
    EXPECT_TRUE(level.world->log().Contains("character must be 0 or 1"));
}

TEST(InGameUIControls, EnemySkinIsAnIndexIntoTheSkins) {
    LevelUiScene level = LevelUiScene::Build();
    level.ui->enemySkins.clear();
    EXPECT_EQ(level.ui->EnemySkinMethod(), 0) << "no skins: index 0";
    level.ui->enemySkins.resize(3);
    // The result may differ from call to call, so repeated calls check the range 0 to 2 and no
    // particular index.
    for (int i = 0; i < 50; ++i) {
        const int index = level.ui->EnemySkinMethod();
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
    }
}

// The result is from2 + (value - from1) / (to1 - from1) * (to2 - from2). Ranges may run downwards:
// 50 from [100, 0] onto [65, 0] is halfway, 65 - 32.5 = 32.5. Values outside the source range
// carry on along the same line, so 15 from [0, 10] onto [0, 1] gives 1.5.
TEST(InGameUIRemap, MapsOneRangeOntoAnother) {
    struct Case {
        float value, from1, to1, from2, to2, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50},   {50, 100, 0, 65, 0, 32.5f},  // a bar value onto the body-shape weight
        {0, 0, 10, 5, 15, 5},     {10, 0, 10, 5, 15, 15},     {15, 0, 10, 0, 1, 1.5f},  // no clamping
        {-5, 0, 10, 0, 1, -0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(InGameUI::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected)
            << c.value << " from [" << c.from1 << ", " << c.to1 << "] onto [" << c.from2 << ", " << c.to2 << "]";
}
