/*
 * Runs a shop tier whose coin price, and video payout where it has one, live in the store and
 * double with use. The coin button, or a completed unlock video, starts the base class's flash,
 * and UnLock then stores, shows, selects and logs the item. Where the tier has a video price, the
 * video pays coins instead and starts no flash. CheckCoin brings labels, sprites and counts back
 * in line with the store after each payment.
 */
#include "game/shop/CoinTierPanel.h"

#include "engine/core/Prefs.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberText.h"
#include "game/services/admanager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shop/ShopCoins.h"
#include "game/shop/ShopSlots.h"

namespace {
constexpr std::size_t kLockCover = 0;
constexpr std::size_t kIcon = 1;
}  // namespace

// Held by reference, so the config must outlive the panel.
CoinTierPanel::CoinTierPanel(const PanelConfig& config)
    : RandomUnlockPanel(config.unlockKey, config.unlockDefault, false), config_(config) {}

void CoinTierPanel::OnEnable() {
    if (!UI) UI = level::Interface();
    CheckCoin();
}

void CoinTierPanel::Start() {
    if (!UI) UI = level::Interface();
    SetUpSlots(kIcon);
    if (!showPlayersUI.select) showPlayersUI = ShopOutfitLinks::Find(config_.outfit, config_.boy);
    BorderSelected(engine::Prefs::GetInt(config_.selectionKey, config_.selectionDefault));
    CheckCoin();
}

void CoinTierPanel::ShowUnlocked(int index) const {
    engine::GameObject* slot = Slot(index);
    ShopSlots::SetChildActive(slot, kLockCover, false);
    ShopSlots::SetChildActive(slot, kIcon, true);
    ShopSlots::SetInteractable(slot, true);
}

void CoinTierPanel::CheckCoin() {
    price = engine::Prefs::GetInt(config_.priceKey, config_.priceDefault);
    if (priceText) priceText->text = engine::IntText(price);
    if (VideoPaysCoins()) {
        videoPrice = engine::Prefs::GetInt(config_.videoPriceKey, config_.videoPriceDefault);
        if (videoPriceText) videoPriceText->text = engine::IntText(videoPrice);
    }
    if (randomButton)
        if (auto* image = randomButton->GetComponent<engine::Image>())
            image->sprite = ShopCoins::Balance() < price ? inActiveButtonSprite : ActiveButtonSprite;
    // Counted from the store, so an unlock made elsewhere (the dress gift) is seen too.
    totalUnlocked = CountUnlocked();
    // Tests for locked slots, not for claimed ones: while the last item's flash is still running,
    // the buttons stay and CanUnlockMore refuses further purchases.
    if (LockedSlots().empty()) {
        if (randomButton) randomButton->SetActive(false);
        if (coinsUnlockButton) coinsUnlockButton->SetActive(false);
    }
}

void CoinTierPanel::OnRandomUnlock_Coins_ButtonPress() {
    price = engine::Prefs::GetInt(config_.priceKey, config_.priceDefault);
    // Nothing is charged when no locked item is left to give.
    if (CanUnlockMore() && ShopCoins::Charge(price)) {
        // Doubled only once the charge has gone through, so a refused purchase leaves the price
        // alone. An item bought at 500 makes the next one cost 1000, which CheckCoin below then
        // reads from the store.
        engine::Prefs::SetInt(config_.priceKey, ShopCoins::Doubled(price));
        engine::Prefs::Save();
        StartSelectionFlash(false, true, true);
        CheckCoin();
    }
    ButtonSound();
}

void CoinTierPanel::OnRandomUnlock_Video_ButtonPress() {
    admanager* ads = admanager::Instance.get();
    // The tier's kind decides which callback the video gets. Paying coins needs no locked item, so
    // only the unlocking video is tested with CanUnlockMore.
    if (VideoPaysCoins()) {
        if (ads) ads->OnRewardButtonClicked(config_.location, *this, &CoinTierPanel::GetCoinsByWatchingVideo);
    } else if (CanUnlockMore()) {
        if (ads) ads->OnRewardButtonClicked(config_.location, *this, &CoinTierPanel::SuccessfullyUnlocked);
    }
    ButtonSound();
}

void CoinTierPanel::SuccessfullyUnlocked(bool isSuccess) {
    if (isSuccess) StartSelectionFlash(true, true, true);
}

void CoinTierPanel::GetCoinsByWatchingVideo(bool isSuccess) {
    if (!isSuccess) return;
    // Read again because the result arrives after the press. The old value is paid before the
    // doubled one is stored: a video worth 100 pays 100 and leaves 200 for the next.
    videoPrice = engine::Prefs::GetInt(config_.videoPriceKey, config_.videoPriceDefault);
    ShopCoins::Pay(videoPrice);
    engine::Prefs::SetInt(config_.videoPriceKey, ShopCoins::Doubled(videoPrice));
    engine::Prefs::Save();
    CheckCoin();
}

void CoinTierPanel::UnLock() {
    const int r = PickLockedSlot();
    if (r < 0) {
        engine::Log::Info("Shop: every item of " + config_.unlockKey + " is unlocked already");
        return;
    }
    // Must come before the selection below, which turns away a slot that does not count as
    // unlocked.
    StoreUnlock(r);
    ShowUnlocked(r);
    OnSelectPlayerButtonPress(r);
    BorderSelected(r);
    ++totalUnlocked;
    // FinishFlash sets isRv just before calling UnLock, so it describes this very unlock even when
    // several flashes overlap. Tiers without videoUnlockSaysRv report "coins" either way.
    LogSkinUnlocked(config_, r, config_.videoUnlockSaysRv && isRv ? "Rv" : "coins");
}

void CoinTierPanel::OnSelectPlayerButtonPress(int selected) {
    if (!InRange(selected) || !IsUnlocked(selected)) return;
    ShowUnlocked(selected);  // an item unlocked elsewhere (the dress gift) gets its look here
    Select(config_, selected);
    ButtonSound();
}
