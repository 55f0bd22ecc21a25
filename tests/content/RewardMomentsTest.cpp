// The reward moments of the shipped level interface: the dress gift's claim, the shop's locked
// items and the pictures the shop and the gifts show.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapTip.h"
#include "game/outfit/BonusUnlockingData.h"
#include "game/rewards/BonusUnlockingBase.h"
#include "game/shop/ShopPanels.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

// An object can be active and still not drawn by its canvas, so both are asked. The claim test
// below depends on the difference: there the win card is active while this returns false.
bool Seen(const GameObject& o) { return o.activeInHierarchy() && engine::Canvas::Shows(o); }

// Finds the button by name through the event system and clicks it there, as the tests need no
// screen position. A failed ASSERT leaves this helper alone, and the calling test runs on with the
// failure recorded.
void Click(TestWorld& world, const std::string& name) {
    auto& events = world.engine().GetSystem<engine::EventSystem>();
    engine::Button* button = events.FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(events.ClickButton(*button)) << name;
}

}  // namespace

TEST(RewardMoments, AfterAWatchedVideoClaimIsTheOneWayOnAndTheDressIsShownWornBeforeTheWinCard) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(14));
    world.Step(2);
    InGameUI& ui = *InGameUI::instance;
    ui.win();
    world.Step(2);
    GameObject& gift = *ui.bonusItemUnlockPanel;
    GameObject* decline = gift.Find("OnNothanksButtonPress");
    ASSERT_NE(decline, nullptr);
    EXPECT_TRUE(Seen(*decline)) << "offered beside the video";
    // Calling the video's callback directly with true puts the gift in its rewarded state without
    // an ad being played.
    gift.GetComponent<BonusUnlockingBase>()->VideoSuccess(true);
    world.Step(2);
    EXPECT_FALSE(Seen(*decline)) << "after the video only CLAIM leads on";
    EXPECT_TRUE(Seen(*gift.Find("OnClaimButtonPress")));

    Click(world, "OnClaimButtonPress");
    world.Step(2);
    // Looked up once and kept, because the last check reads the same object after it has gone
    // inactive.
    GameObject& figure = engine::FindObjectOfType<BonusUnlockingData>(true)->gameObject();
    EXPECT_TRUE(ui.levelwinPanel->activeSelf()) << "the claim shows the win card at once";
    EXPECT_FALSE(Seen(*ui.levelwinPanel)) << "behind the moment of the new dress";
    EXPECT_TRUE(figure.activeInHierarchy()) << "the figure wears it a moment longer";
    // Two seconds must outlast the moment in which the figure wears the dress. After that the two
    // have swapped: card seen, figure inactive.
    world.StepSeconds(2.0f);
    EXPECT_TRUE(Seen(*ui.levelwinPanel));
    EXPECT_FALSE(figure.activeInHierarchy());
}

TEST(RewardMoments, ALockedItemTappedSaysHowToGetItAndShakes) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(2));
    world.Step(2);
    Click(world, "OnShopButtonPress");
    Click(world, "dressButton");
    world.Step(2);
    GameObject* slot =
        engine::FindObjectOfType<Dress_CommonShopePanel>(true)->gameObject().Find("OnSelectPlayerButtonPress_3");
    ASSERT_NE(slot, nullptr);
    auto* tip = slot->GetComponent<engine::TapTip>();
    ASSERT_TRUE(tip && tip->line);
    // The hint and the resting position are taken before the tap, since both serve as the
    // reference for the change and for the return.
    const std::string hint = tip->line->text;
    const glm::vec2 rest = slot->GetComponent<engine::RectTransform>()->anchoredPosition;

    // The slash path ties the cover to this panel and this slot, not to just any object called
    // lockCover.
    Click(world, "Dress_CommonShopePanel/OnSelectPlayerButtonPress_3/lockCover");
    // A few frames in, the slot must be caught away from its rest position. The longer wait below
    // then has to bring back both the exact position and the old text.
    world.Step(3);
    EXPECT_EQ(tip->line->text, "LOCKED: GET IT WITH RANDOM");
    EXPECT_NE(slot->GetComponent<engine::RectTransform>()->anchoredPosition, rest) << "shaking";
    world.StepSeconds(2.5f);
    EXPECT_EQ(tip->line->text, hint);
    EXPECT_EQ(slot->GetComponent<engine::RectTransform>()->anchoredPosition, rest);
}

TEST(RewardMoments, DressIconsShowTheItemAsEachCharacterWearsIt) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(2));
    world.Step(2);
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means that the name begins with the prefix.
    for (const auto* panel : engine::FindObjectsOfType<Dress_CommonShopePanel>(true))
        for (const engine::Sprite& icon : panel->ImageIcons) EXPECT_EQ(icon.name.rfind("shopDress_", 0), 0u);
    for (const auto* panel : engine::FindObjectsOfType<Boy_Dress_CommonShopePanel>(true))
        for (const engine::Sprite& icon : panel->ImageIcons)
            EXPECT_EQ(icon.name.rfind("shopShorts_", 0), 0u) << "the boy wears his dress cloth as shorts";
}
