#pragma once
#include <functional>

#include "game/shop/DoublePress.h"
#include "game/shop/PanelConfig.h"
#include "game/shop/ShopPanel.h"

// A tier whose items each unlock after their own number of rewarded videos: the epic dresses
// and hair styles, and the shoes, hats and glasses. A slot's lock overlay shows the videos
// watched (its child 0, also stored) and the videos needed (its child 1, authored content).
class VideoTierPanel : public ShopPanel {
public:
    std::vector<engine::Ref<engine::GameObject>> epicList;
    int currentSelected = 0;  // the slot whose video is being watched
    // Epic hair: the gift meter's "pick a new target", found at scene start.
    std::function<void()> hairGiftNewTarget;
    DoublePress takeOff;  // glasses: the take-off gesture

    void Start() override;
    void OnWatchVideoButtonPress(int selected);
    void VideoSuccessFullyWatched(bool isSuccess);
    void UnLocked();
    void OnSelectPlayerButtonPress(int selected) override;

    const PanelConfig& config() const { return config_; }

protected:
    explicit VideoTierPanel(const PanelConfig& config);
    const std::vector<engine::Ref<engine::GameObject>>& Slots() const override { return epicList; }

    void ShowUnlocked(int index) const override;

private:
    void TakeOffGlasses();
    std::string CounterKey(int index) const { return config_.counterKey + std::to_string(index); }

    const PanelConfig& config_;
};
