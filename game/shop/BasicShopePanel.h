#pragma once
#include "engine/ui/Sprite.h"
#include "game/shop/DoublePress.h"
#include "game/shop/PanelConfig.h"
#include "game/shop/RandomUnlockPanel.h"

// The basic panels: the rare hair tier (a random style for a fixed 500 coins from the shared
// balance) and the basic accessory tiers, which keep a coin count of their own in `totalCoins`
// ("totalCoins" in the store), log nothing and dress no character. Child 1 of a slot is its
// unlocked marker, or on the epic panel its lock overlay; child 2 the flash border. The rare
// hair tier's slots are coin-tier slots: child 0 the lock cover, lifted once owned.
class BasicShopePanel : public RandomUnlockPanel {
public:
    engine::Ref<engine::GameObject> randomButton;
    int totalCoins = 0;
    engine::Sprite ActiveButtonSprite;
    engine::Sprite inActiveButtonSprite;
    int currentSelected = 0;
    DoublePress closeGesture;  // rare and epic accessories: a second press closes the shop

    void Start() override;
    void CheckCoin();
    void OnRandomUnlock_Coins_ButtonPress();
    void OnRandomUnlock_Video_ButtonPress();
    void GetCoinsByWatchingVideo();
    void SuccessfullyUnlocked();
    void UnLock() override;
    // The epic basic panel: each press counts as a watched video for the slot.
    void OnWatchVideoButtonPress(int selected);
    void UnLocked();
    void OnSelectPlayerButtonPress(int selected) override;

    const BasicPanelConfig& config() const { return config_; }

protected:
    explicit BasicShopePanel(const BasicPanelConfig& config);
    void ShowUnlocked(int index) const override;

private:
    void SpendOwnCoins(int amount);
    void CloseShop();

    const BasicPanelConfig& config_;
};
