#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/RecordingSdk.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/TestWorld.h"

class ShopPanel;

// Stands in for a panel's outfit preview and remembers what it was asked: "epic 1" for a
// selection, "off" for glasses taken off.
struct OutfitRecorder {
    std::vector<std::string> calls;
    void Install(ShopPanel& panel);
    std::string Last() const { return calls.empty() ? "" : calls.back(); }
};

// Level scene 2 with its real shop, started from a preset store and, unless told otherwise,
// with the shop opened through the start screen's SHOP button.
class ShopTestLevel {
public:
    using Preset = std::function<void(engine::SettingsStore&)>;

    explicit ShopTestLevel(const Preset& preset = {}, bool openShop = true, std::uint64_t seed = 1);

    TestWorld& world() { return *world_; }
    engine::SettingsStore& store() { return world_->store(); }
    engine::RecordingSdk& sdk() { return world_->sdk(); }

    // Clicks the active button whose name or path end is `name`, then steps a few frames.
    // False when no such button is active and pressable.
    bool Press(const std::string& name);
    // Lets a selection flash run to its unlock.
    void FinishFlash() { world_->StepSeconds(1.0f); }
    // The analytics events with this name, in order.
    std::vector<const engine::SdkRecord*> Events(const std::string& name) const;
    // The "location" of every "rvImpression", in order.
    std::vector<std::string> Impressions() const;
    int Coins() const;

    // Turns a rewarded-video result (false: closed early) into the next video's outcome.
    void NextVideo(bool completed) { world_->sdk().QueueRewardedResult(completed); }

    template <typename T>
    T* Find() {
        return world_->FindComponent<T>();
    }
    engine::GameObject* Object(const std::string& name) { return world_->Find(name); }

private:
    std::unique_ptr<TestWorld> world_;
};
