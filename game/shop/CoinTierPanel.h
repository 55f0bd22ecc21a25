#pragma once
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shop/PanelConfig.h"
#include "game/shop/RandomUnlockPanel.h"

class LevelInterface;

// A common or rare tier of dresses or hair: a random locked item for coins (the price doubles
// with each purchase) and the tier's rewarded video, which unlocks a random item (common) or
// pays coins that double with each video (rare, when the tier has a video price).
class CoinTierPanel : public RandomUnlockPanel {
public:
    engine::Ref<engine::GameObject> randomButton;       // its image shows whether the price is affordable
    engine::Ref<engine::GameObject> coinsUnlockButton;  // the video offer; both hide once the tier is complete
    engine::Sprite ActiveButtonSprite;
    engine::Sprite inActiveButtonSprite;
    engine::Ref<engine::Text> priceText;       // the coin price
    engine::Ref<engine::Text> videoPriceText;  // the coins the next video pays (rare tiers)
    int price = 0;
    int videoPrice = 0;
    engine::Ref<LevelInterface> UI;

    void Start() override;
    void OnEnable() override;

    // Refreshes the labels and the buttons from the store and the balance.
    void CheckCoin();
    void OnRandomUnlock_Coins_ButtonPress();
    void OnRandomUnlock_Video_ButtonPress();
    // The unlock video's result: a completed video starts the flash.
    void SuccessfullyUnlocked(bool isSuccess);
    // The rare tier's video result: a completed video pays the video price, which then doubles.
    void GetCoinsByWatchingVideo(bool isSuccess);
    void UnLock() override;
    void OnSelectPlayerButtonPress(int selected) override;

    const PanelConfig& config() const { return config_; }
    bool VideoPaysCoins() const { return !config_.videoPriceKey.empty(); }

protected:
    explicit CoinTierPanel(const PanelConfig& config);

    void ShowUnlocked(int index) const override;

private:
    const PanelConfig& config_;
};
