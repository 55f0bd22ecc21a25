/*
 * Sells random unlocks at a fixed price and pays coins for videos, with config_.spendsLiveCoins
 * choosing between the shared balance and totalCoins. A purchase is charged and saved first, then
 * handed to the base class's flash, which calls UnLock when it ends. The epic panel's video
 * presses skip the flash and go through UnLocked for one chosen slot. Both routes store the unlock
 * before the slot's look changes.
 */
#include "game/shop/BasicShopePanel.h"

#include <algorithm>
#include <limits>

#include "engine/core/Prefs.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberText.h"
#include "game/shop/ShopCoins.h"
#include "game/shop/ShopSlots.h"
#include "game/shop/ShopTabController.h"

namespace {
constexpr std::size_t kMarker = 1;
constexpr const char* kOwnBalanceKey = "totalCoins";
}  // namespace

// The config is kept by reference, so it must outlive the panel.
BasicShopePanel::BasicShopePanel(const BasicPanelConfig& config)
    : RandomUnlockPanel(config.unlockKey, config.unlockDefault, false), config_(config) {}

void BasicShopePanel::Start() {
    SetUpSlots(kMarker);
    if (!config_.selectionType.empty() && !showPlayersUI.select)
        showPlayersUI = ShopOutfitLinks::Find(config_.outfit, config_.boy);
    CheckCoin();
}

void BasicShopePanel::ShowUnlocked(int index) const {
    if (config_.lockCover) ShopSlots::SetChildActive(Slot(index), ShopSlots::kLockCover, false);
    // Child 1 has two meanings: a marker is switched on by ownership, a lock overlay is switched
    // off.
    ShopSlots::SetChildActive(Slot(index), kMarker, !config_.lockOverlay);
    ShopSlots::SetInteractable(Slot(index), true);
}

void BasicShopePanel::CheckCoin() {
    if (config_.spendsLiveCoins) totalCoins = ShopCoins::Balance();
    // Only the sprite changes here, so the press handler has to test the balance itself. At a
    // price of 500, 499 coins show the inactive sprite and 500 the active one.
    if (randomButton)
        if (auto* image = randomButton->GetComponent<engine::Image>())
            image->sprite = totalCoins < config_.price ? inActiveButtonSprite : ActiveButtonSprite;
}

void BasicShopePanel::SpendOwnCoins(int amount) {
    // The panel's own count moves with what it stores; it never reaches the game's balance.
    totalCoins = amount >= 0 ? totalCoins - amount : totalCoins;
    engine::Prefs::SetInt(kOwnBalanceKey, totalCoins);
}

void BasicShopePanel::OnRandomUnlock_Coins_ButtonPress() {
    // Tested before any charge: with two locked slots and two flashes already under way, 2 > 2
    // fails and no coins are taken.
    if (!CanUnlockMore()) return;
    if (config_.spendsLiveCoins) {
        // The charge goes through the shared balance, never from a copy taken earlier.
        if (!ShopCoins::Charge(config_.price)) return;
    } else {
        if (totalCoins < config_.price) return;
        SpendOwnCoins(config_.price);
    }
    engine::Prefs::Save();
    // On a hidden panel the unlock happens inside this call, so the charge must be complete by
    // now.
    StartSelectionFlash(false, false, false);
    CheckCoin();
}

void BasicShopePanel::OnRandomUnlock_Video_ButtonPress() {
    // Coins into the shared balance are only ever paid for a watched video, and this tier
    // offers none.
    if (config_.spendsLiveCoins) {
        engine::Log::Info("Shop: this tier offers no video");
        return;
    }
    GetCoinsByWatchingVideo();
}

void BasicShopePanel::GetCoinsByWatchingVideo() {
    if (config_.videoCoins <= 0) return;
    if (config_.spendsLiveCoins) {
        ShopCoins::Pay(config_.videoCoins);
    } else {
        // Summed as long long because an int sum could overflow before the clamp sees it:
        // 2147483600 + 100 ends at 2147483647.
        totalCoins = static_cast<int>(std::min<long long>(static_cast<long long>(totalCoins) + config_.videoCoins,
                                                          std::numeric_limits<int>::max()));
        engine::Prefs::SetInt(kOwnBalanceKey, totalCoins);
    }
    engine::Prefs::Save();
    CheckCoin();
}

void BasicShopePanel::SuccessfullyUnlocked() {
    if (CanUnlockMore()) StartSelectionFlash(false, false, false);
}

void BasicShopePanel::UnLock() {
    const int r = PickLockedSlot();
    if (r < 0) return;
    StoreUnlock(r);
    ShowUnlocked(r);
    ++totalUnlocked;
}

void BasicShopePanel::OnWatchVideoButtonPress(int selected) {
    if (!config_.countsVideosAtOnce || !InRange(selected) || IsUnlocked(selected)) return;
    currentSelected = selected;
    engine::GameObject* overlay = ShopSlots::Child(Slot(selected), kMarker);
    engine::Text* watched = ShopSlots::TextOf(overlay, 0);
    engine::Text* needed = ShopSlots::TextOf(overlay, 1);
    // The tally is read back from the slot's own label. With 1 watched of 3 needed, this press
    // writes 2 and the next one unlocks. A missing goal counts as 1, so the first press is enough.
    const int n = (watched ? ShopSlots::ParseCount(watched->text).value_or(0) : 0) + 1;
    if (n >= (needed ? ShopSlots::ParseCount(needed->text).value_or(1) : 1)) {
        UnLocked();
    } else if (watched) {
        watched->text = engine::IntText(n);
    }
}

void BasicShopePanel::UnLocked() {
    if (!InRange(currentSelected)) return;
    StoreUnlock(currentSelected);
    ShowUnlocked(currentSelected);
    ++totalUnlocked;
}

void BasicShopePanel::OnSelectPlayerButtonPress(int selected) {
    if (!InRange(selected) || !IsUnlocked(selected)) return;
    if (!config_.selectionType.empty() && showPlayersUI.select) showPlayersUI.select(config_.selectionType, selected);
    // Presses on locked slots have already returned, so they never count towards the gesture. The
    // second press still dresses the character before the shop closes.
    if (config_.closesShopOnDoublePress && closeGesture.Press(selected)) CloseShop();
}

void BasicShopePanel::CloseShop() {
    if (auto* tabs = gameObject().GetComponentInParent<ShopTabController>())
        if (tabs->shop) tabs->shop->SetActive(false);
}
