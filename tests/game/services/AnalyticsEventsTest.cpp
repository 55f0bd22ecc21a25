/*
 * Boots a small level in a fresh world, calls the analytics bridge or the in-game UI, and compares
 * what the recording SDK captured with exact text. The events are rendered as a name with its key
 * and value pairs, so the name, the values and the order of the parameters are all checked at
 * once. Starting a level sends events of its own, so tests that look at one call clear the records
 * after the boot. The test without services skips the clearing on purpose, because there the boot
 * must be silent too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/services/pluginScript.h"
#include "game/ui/InGameUI.h"
#include "tests/game/services/ServicesTestScene.h"

TEST(AnalyticsEvents, BridgeBuildsEachEventWithItsParametersInOrder) {
    auto world = BootServicesLevel(ServicesTestLevels::normal);
    pluginScript& bridge = *pluginScript::Instance;

    struct Case {
        const char* name;
        std::function<void()> send;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"mission started", [&] { bridge.MissionStarted("level", 3, "retry"); },
         "missionStarted{missionType=level,missionID=3,missionStartedType=retry}"},
        {"mission completed", [&] { bridge.MissionCompleted("bonus", 6, "new"); },
         "missionCompleted{missionType=bonus,missionID=6,missionStartedType=new}"},
        {"mission failed", [&] { bridge.MissionFailed("level", 12, "midretry"); },
         "missionFailed{missionType=level,missionID=12,missionStartedType=midretry}"},
        {"health upgrade", [&] { bridge.PowerUpClick("health", 4); }, "powerUpClick{type=button: health,level=4}"},
        {"strength upgrade", [&] { bridge.PowerUpClick("power", 2); }, "powerUpClick{type=button: power,level=2}"},
        {"skin unlock", [&] { bridge.SkinUnlocked("Boy", "Accessories", "hats", 9, "RV"); },
         "skinUnlocked{GenderType=Boy,ItemType=Accessories,sub=hats,indexNumber=9,purchaseType=RV}"},
        {"shop button", [&] { bridge.Ui_Interaction(); }, "ui_Interaction{button_name=skin_menu}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the list would also hold the events of the level start and of the earlier
        // cases, and the one-entry comparison below would fail.
        world->sdk().ClearRecords();
        c.send();
        // Comparing the whole list makes a second, unexpected event fail the case just as a
        // missing one does.
        EXPECT_EQ(DescribeEvents(world->sdk()), std::vector<std::string>{c.expected});
    }
}

TEST(AnalyticsEvents, ShopButtonLogsItsInteraction) {
    auto world = BootServicesLevel(ServicesTestLevels::normal);
    world->sdk().ClearRecords();
    InGameUI::instance->OnShopButtonPress();
    EXPECT_EQ(DescribeEvents(world->sdk()), std::vector<std::string>{"ui_Interaction{button_name=skin_menu}"});
}

TEST(AnalyticsEvents, WithoutTheBridgeEventsAreDroppedAndTheLevelStartGoesOn) {
    // A level that never had the services: its start records the analytics state but sends
    // nothing, and the steps after the mission event still run.
    auto world = BootServicesLevel(ServicesTestLevels::withoutServices);
    ASSERT_FALSE(pluginScript::Instance);
    InGameUI& ui = *InGameUI::instance;
    ui.OnShopButtonPress();
    ui.FailCondition();

    EXPECT_TRUE(DescribeEvents(world->sdk()).empty());
    // The loss writes 1 even though its event has nowhere to go. The default of 0 would show that
    // the write was skipped.
    EXPECT_EQ(world->store().GetInt("condition", 0), 1);
    EXPECT_FALSE(ui.womenButton->activeSelf()) << "the gender buttons were laid out";
    EXPECT_FALSE(world->log().Contains("failed"));
}

TEST(AnalyticsEvents, LevelSendersStaySilentOnBonusFightLevels) {
    auto world = BootServicesLevel(ServicesTestLevels::bonus);
    world->sdk().ClearRecords();
    InGameUI& ui = *InGameUI::instance;
    ui.MissionStarted("new");
    ui.MissionCompleted("new");
    ui.MissionFailed("new");
    ui.BonusMissionCompleted("new");
    // Four calls leave one event: the three level senders add nothing here, and the bonus sender
    // reports mission 1 because the store is still fresh.
    EXPECT_EQ(DescribeEvents(world->sdk()),
              std::vector<std::string>{"missionCompleted{missionType=bonus,missionID=1,missionStartedType=new}"});
}
