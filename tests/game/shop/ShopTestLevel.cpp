/*
 * Boots level scene 2 on a preset store, clicks its shop by button name and reads back what the
 * recording SDK took down.
 */
#include "tests/game/shop/ShopTestLevel.h"

#include <gtest/gtest.h>

#include "content/GameBuildList.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/shop/ShopPanel.h"
#include "game/ui/InGameUI.h"

namespace {
constexpr int kLevelScene = 2;
}

ShopTestLevel::ShopTestLevel(const Preset& preset, bool openShop, std::uint64_t seed)
    : world_(std::make_unique<TestWorld>(MakeGameBuildList(), nullptr, seed)) {
    // The preset goes in before the boot, so start-up code finds it. The records are cleared after
    // the first frames, so tests see just what they cause.
    if (preset) preset(world_->store());
    EXPECT_TRUE(world_->Boot(kLevelScene));
    world_->Step(3);
    world_->sdk().ClearRecords();
    if (openShop) {
        EXPECT_TRUE(Press("OnShopButtonPress"));
    }
}

bool ShopTestLevel::Press(const std::string& name) {
    auto& events = world_->engine().GetSystem<engine::EventSystem>();
    engine::Button* button = events.FindButton(name);
    if (!button) return false;
    const bool clicked = events.ClickButton(*button);
    world_->Step(3);
    return clicked;
}

std::vector<const engine::SdkRecord*> ShopTestLevel::Events(const std::string& name) const {
    // These point into the recorder's own list, so read them before ClearRecords.
    std::vector<const engine::SdkRecord*> found;
    for (const engine::SdkRecord& r : world_->sdk().records())
        if (r.call == engine::SdkCall::AnalyticsEvent && r.name == name) found.push_back(&r);
    return found;
}

std::vector<std::string> ShopTestLevel::Impressions() const {
    std::vector<std::string> locations;
    for (const engine::SdkRecord* r : Events("rvImpression"))
        locations.push_back(r->params.StringValue("location").value_or(""));
    return locations;
}

// -1 tells a level without InGameUI from an empty balance.
int ShopTestLevel::Coins() const { return InGameUI::instance ? InGameUI::instance->coins : -1; }

// Both callbacks hold this recorder's address, so it must neither move nor be destroyed while the
// panel may call them.
void OutfitRecorder::Install(ShopPanel& panel) {
    panel.showPlayersUI.select = [this](const std::string& type, int index) {
        calls.push_back(type + " " + std::to_string(index));
    };
    panel.showPlayersUI.takeOffGlasses = [this] { calls.push_back("off"); };
}
