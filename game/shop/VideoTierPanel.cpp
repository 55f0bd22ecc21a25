/*
 * Counts rewarded videos per item and unlocks an item once its count reaches the number written on
 * its lock overlay. A press on the watch button requests an ad; its callback leads to
 * VideoSuccessFullyWatched, which stores the new count and calls UnLocked when the need is met.
 * Those steps pass the item along in currentSelected, so it must be set before either is called.
 * Start rebuilds the borders and counters from the stored values.
 */
#include "game/shop/VideoTierPanel.h"

#include <limits>

#include "engine/core/Prefs.h"
#include "engine/log/Log.h"
#include "engine/ui/NumberText.h"
#include "game/services/admanager.h"
#include "game/shop/ShopSlots.h"

namespace {
constexpr std::size_t kIcon = 0;
constexpr std::size_t kLockOverlay = 1;
constexpr std::size_t kWatched = 0;
constexpr std::size_t kNeeded = 1;
}  // namespace

// config_ is a reference, not a copy, so the configuration passed in must outlive the panel.
VideoTierPanel::VideoTierPanel(const PanelConfig& config)
    : ShopPanel(config.unlockKey, config.unlockDefault, config.accessoryBorders), config_(config) {}

void VideoTierPanel::Start() {
    SetUpSlots(kIcon);
    // Links that were set before scene start are kept; the lookup only fills in missing ones.
    if (!showPlayersUI.select) showPlayersUI = ShopOutfitLinks::Find(config_.outfit, config_.boy);
    if (!config_.giftTargetKey.empty() && !hairGiftNewTarget)
        hairGiftNewTarget = ShopOutfitLinks::FindGiftNewTarget(config_.boy);
    BorderSelected(engine::Prefs::GetInt(config_.selectionKey, config_.selectionDefault));
    for (int i = 0; i < SlotCount(); ++i)
        if (engine::Text* watched = ShopSlots::TextOf(ShopSlots::Child(Slot(i), kLockOverlay), kWatched))
            watched->text = engine::IntText(engine::Prefs::GetInt(CounterKey(i), 0));
    // This comes after BorderSelected so that a stored take-off has the last word on the border
    // colours.
    if (config_.takeOffGesture && engine::Prefs::GetString(config_.takenOffKey, "") == "nothing")
        for (int i = 0; i < SlotCount(); ++i) ShopSlots::SetBorderColor(Slot(i), ShopSlots::kWhite);
}

void VideoTierPanel::ShowUnlocked(int index) const {
    engine::GameObject* slot = Slot(index);
    ShopSlots::SetChildActive(slot, kLockOverlay, false);
    ShopSlots::SetInteractable(slot, true);
}

void VideoTierPanel::OnWatchVideoButtonPress(int selected) {
    if (!InRange(selected)) return;
    currentSelected = selected;
    if (admanager* ads = admanager::Instance.get()) {
        // The result counts for the item the video was asked for, whatever was pressed since.
        engine::Ref<VideoTierPanel> self(this);
        // Slots count from 0 but ad locations count from 1, so slot 0 asks for the location ending
        // in "1_Unlock".
        ads->OnRewardButtonClicked(config_.location + std::to_string(selected + 1) + "_Unlock",
                                   [self, selected](bool success) {
                                       // The panel may be gone by the time the ad reports back, in
                                       // which case the result is dropped.
                                       if (VideoTierPanel* panel = self.get()) {
                                           panel->currentSelected = selected;
                                           panel->VideoSuccessFullyWatched(success);
                                       }
                                   });
    }
    ButtonSound();
}

void VideoTierPanel::VideoSuccessFullyWatched(bool isSuccess) {
    if (!isSuccess || !InRange(currentSelected) || IsUnlocked(currentSelected)) return;
    engine::GameObject* overlay = ShopSlots::Child(Slot(currentSelected), kLockOverlay);
    engine::Text* watchedText = ShopSlots::TextOf(overlay, kWatched);
    engine::Text* neededText = ShopSlots::TextOf(overlay, kNeeded);
    const std::string key = CounterKey(currentSelected);
    // The number on the overlay wins over the stored one; the store is used when the text is
    // missing or is not a whole number.
    const int watched = watchedText ? ShopSlots::ParseCount(watchedText->text).value_or(engine::Prefs::GetInt(key, 0))
                                    : engine::Prefs::GetInt(key, 0);
    std::optional<int> needed = neededText ? ShopSlots::ParseCount(neededText->text) : std::nullopt;
    if (!needed) {
        engine::Log::Error("Shop: slot " + std::to_string(currentSelected) + " of " + config_.unlockKey +
                           " says no number of videos; one video unlocks it");
        needed = 1;
    }
    // At the largest int the counter stays put, since adding one would overflow. With 3 videos
    // needed and 1 watched, 2 is stored and shown; the next video stores 3 and unlocks the item.
    if (watched < std::numeric_limits<int>::max()) engine::Prefs::SetInt(key, watched + 1);
    const int n = engine::Prefs::GetInt(key, 0);
    // At or past the need: a counter carried past it must not lock the item for good.
    if (n >= *needed) {
        UnLocked();
    } else if (watchedText) {
        watchedText->text = engine::IntText(n);
    }
}

void VideoTierPanel::UnLocked() {
    const int index = currentSelected;
    if (!InRange(index)) return;
    // The unlock is stored first because OnSelectPlayerButtonPress returns early for an item that
    // is still locked.
    StoreUnlock(index);
    ShowUnlocked(index);
    OnSelectPlayerButtonPress(index);
    BorderSelected(index);
    ++totalUnlocked;
    // The gift meter must not keep filling toward a style the player now owns.
    if (!config_.giftTargetKey.empty() && engine::Prefs::GetInt(config_.giftTargetKey, 0) == index &&
        !LockedSlots().empty() && hairGiftNewTarget)
        hairGiftNewTarget();
    LogSkinUnlocked(config_, index, "RV");
}

void VideoTierPanel::OnSelectPlayerButtonPress(int selected) {
    if (!InRange(selected) || !IsUnlocked(selected)) return;
    ShowUnlocked(selected);  // an item unlocked elsewhere (a gift) gets its look here
    Select(config_, selected);
    // The take-off runs after Select, so its white borders and the outfit change are applied on
    // top of the selection.
    if (config_.takeOffGesture && takeOff.Press(selected)) TakeOffGlasses();
    ButtonSound();
}

void VideoTierPanel::TakeOffGlasses() {
    if (showPlayersUI.takeOffGlasses) showPlayersUI.takeOffGlasses();
    for (int i = 0; i < SlotCount(); ++i) ShopSlots::SetBorderColor(Slot(i), ShopSlots::kWhite);
    // Start looks for this exact word to whiten the borders again when the scene is next loaded.
    engine::Prefs::SetString(config_.takenOffKey, "nothing");
}
