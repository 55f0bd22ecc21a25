// The upgrade buttons as the level interface lays them out: named after their operations, wired
// into the interface, and swapping cleanly between the coin and the video look.
#include <gtest/gtest.h>

#include "content/prefabs/scene/LinkResolver.h"
#include "content/prefabs/screens/LevelInterfacePrefab.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "game/ui/ObjectShake.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;

namespace {

// The world owns the scene and the interface in it; `ui` merely points there and is valid as long
// as `world` lives. Moving the struct keeps the pointer good, because the world itself stays where
// it is on the heap.
struct InterfaceWorld {
    std::unique_ptr<TestWorld> world;
    InGameUI* ui = nullptr;

    // Goes through the event system at the button's screen position instead of calling the
    // purchase directly, so it also covers the wiring of the button. Press and release fall in
    // separate frames, as in a real tap.
    void Tap(const char* buttonName) {
        engine::Button* button = world->engine().GetSystem<engine::EventSystem>().FindButton(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        const glm::vec2 at = engine::EventSystem::ButtonCentre(*button);
        world->Press(at.x, at.y);
        world->Step();
        world->Release();
        world->Step();
    }
};

InterfaceWorld Build(int coins) {
    InterfaceWorld w;
    w.world = TestWorld::WithScene([&](engine::Scene& s) {
        // The balance and price are stored before the interface is built, so its start-up in the
        // first frame picks them up. The health price of 100 differs from strength's default of
        // 50, which lets a balance between them pay for one button alone.
        engine::Prefs::SetInt(PrefKeys::coins, coins);
        engine::Prefs::SetInt(PrefKeys::healthcoin, 100);
        LinkResolver resolve;
        w.ui = BuildLevelInterface(s, InterfaceLinks{}, resolve);
    });
    w.world->Step();
    return w;
}

// Only one of the two looks shows.
void ExpectCoinLook(const engine::Ref<GameObject>& upgradeObj, const engine::Ref<GameObject>& adsObj, bool coins) {
    // The check includes the parents' state, so a look inside a hidden parent does not count as
    // showing.
    EXPECT_EQ(upgradeObj->activeInHierarchy(), coins);
    EXPECT_EQ(adsObj->activeInHierarchy(), !coins);
}

}  // namespace

TEST(UpgradeButtonContent, ButtonsAreWiredIntoTheInterface) {
    InterfaceWorld w = Build(0);
    InGameUI& ui = *w.ui;
    for (const char* name : {"IncreaseHealth", "IncreaseStrength"}) {
        SCOPED_TRACE(name);
        GameObject* button = w.world->Find(name);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetComponent<ObjectShake>(), nullptr);
    }
    // Comparing addresses makes sure that each field points at its own button; two swapped links
    // would still be non-null and have the right type.
    EXPECT_EQ(&ui.healthShake->gameObject(), w.world->Find("IncreaseHealth"));
    EXPECT_EQ(&ui.strengthShake->gameObject(), w.world->Find("IncreaseStrength"));
    // Entries 0 and 1 belong to the video look and entry 2 is the hint, which is why the size is
    // fixed and index 2 is checked on its own below.
    for (const auto* list : {&ui.healthObjOn, &ui.strengthObjOn}) {
        ASSERT_EQ(list->size(), 3u);
        for (const auto& object : *list) EXPECT_TRUE(object);
    }
    for (const auto* list : {&ui.healthObjOff, &ui.strengthObjOff})
        for (const auto& object : *list) EXPECT_TRUE(object);
    // The texts the start-up fills, inside their buttons' value displays.
    EXPECT_EQ(ui.totalHealthText->text, "100");
    EXPECT_EQ(ui.totalStrengthText->text, "35");
    EXPECT_EQ(ui.healthCoinText->text, "100");
    EXPECT_EQ(ui.strengthCoinText->text, "50");
    // Two steps up from the text: its parent is the value display, and that one's parent is the
    // button.
    EXPECT_EQ(ui.totalHealthText->gameObject().parent()->parent(), w.world->Find("IncreaseHealth"));
    EXPECT_EQ(ui.totalStrengthText->gameObject().parent()->parent(), w.world->Find("IncreaseStrength"));
    EXPECT_FALSE(ui.healthObjOn[2]->activeSelf()) << "the hints wait for a loss";
    EXPECT_FALSE(ui.strengthObjOn[2]->activeSelf());
}

// The hint is reached by position: from the strength button to its group, up once more, then child
// index 2. Putting another child in front of it or reordering the children would make that index
// name a different object.
TEST(UpgradeButtonContent, LevelTwoHintIsChildTwoOfTheUpgrades) {
    InterfaceWorld w = Build(0);
    GameObject* strengthGroup = w.ui->strengthShake->gameObject().parent();
    ASSERT_NE(strengthGroup, nullptr);
    GameObject* hint = strengthGroup->parent()->child(2);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->name, "upgradeHint");
}

// 60 coins cover strength at 50 but not health at 100. The purchase leaves 10 and raises the
// strength price to 100, so strength has to change its look at once while health keeps the one it
// had.
TEST(UpgradeButtonContent, PurchaseThatEmptiesTheBalanceSwapsToTheVideoLook) {
    InterfaceWorld w = Build(60);  // strength costs 50, health 100
    InGameUI& ui = *w.ui;
    ExpectCoinLook(ui.strengthUpgradeObj, ui.strengthAdsObj, true);
    ExpectCoinLook(ui.healthUpgradeObj, ui.healthAdsObj, false);

    w.Tap("IncreaseStrength");
    EXPECT_EQ(ui.barValue, 40);
    EXPECT_EQ(ui.coins, 10);
    ExpectCoinLook(ui.strengthUpgradeObj, ui.strengthAdsObj, false);
    ExpectCoinLook(ui.healthUpgradeObj, ui.healthAdsObj, false);
}

// A balance equal to the price is enough: 100 coins buy 15 health, from 100 to 115, and the
// balance and its text both reach 0.
TEST(UpgradeButtonContent, TappingTheHealthButtonBuysHealth) {
    InterfaceWorld w = Build(100);
    w.Tap("IncreaseHealth");
    EXPECT_EQ(w.ui->playerPrefHealth, 115);
    EXPECT_EQ(w.ui->coins, 0);
    EXPECT_EQ(w.ui->coinText->text, "0");
}
