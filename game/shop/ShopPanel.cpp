/*
 * Keeps the unlock flags and selection of a panel's slots in the stored preferences and draws them
 * on screen. SetUpSlots places the icons and restores the unlocked look from the flags. Select
 * then stores a choice, clears the other tiers, dresses the preview and draws the border last.
 * Subclasses supply the slot list through Slots and the unlocked look through ShowUnlocked.
 */
#include "game/shop/ShopPanel.h"

#include <utility>

#include "engine/core/Prefs.h"
#include "game/services/pluginScript.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shop/ShopSlots.h"

ShopPanel::ShopPanel(std::string unlockKey, int unlockDefault, bool accessoryBorders)
    : unlockKey_(std::move(unlockKey)), unlockDefault_(unlockDefault), accessoryBorders_(accessoryBorders) {}

engine::GameObject* ShopPanel::Slot(int index) const {
    return InRange(index) ? Slots()[static_cast<std::size_t>(index)].get() : nullptr;
}

// With a default of 0 and nothing stored, slot 0 reads 0 and counts as unlocked, while slot 1 also
// reads 0 and stays locked. A default of -1 matches no slot, so the whole tier starts locked.
bool ShopPanel::IsUnlocked(int index) const { return engine::Prefs::GetInt(UnlockKey(index), unlockDefault_) == index; }

void ShopPanel::StoreUnlock(int index) { engine::Prefs::SetInt(UnlockKey(index), index); }

std::vector<int> ShopPanel::LockedSlots() const {
    std::vector<int> locked;
    for (int i = 0; i < SlotCount(); ++i)
        if (!IsUnlocked(i)) locked.push_back(i);
    return locked;
}

int ShopPanel::CountUnlocked() const { return SlotCount() - static_cast<int>(LockedSlots().size()); }

void ShopPanel::ButtonSound() const {
    if (LevelInterface* ui = level::Interface()) ui->ButtonSound();
}

void ShopPanel::ClearBorders() const {
    for (int i = 0; i < SlotCount(); ++i) ShopSlots::SetBorder(Slot(i), false, ShopSlots::kWhite);
}

void ShopPanel::BorderSelected(int selected) {
    if (accessoryBorders_) {
        // Accessory borders once drawn stay, white; -1 leaves them as they are.
        if (selected == -1) return;
        for (int i = 0; i < SlotCount(); ++i) ShopSlots::SetBorderColor(Slot(i), ShopSlots::kWhite);
    } else {
        ClearBorders();
    }
    // Slot returns null for -1 or an index past the list, so such a selection draws no border.
    if (engine::GameObject* slot = Slot(selected)) ShopSlots::SetBorder(slot, true, ShopSlots::kGreen);
}

void ShopPanel::SetUpSlots(std::size_t iconChild) {
    // Stops at the shorter of the two lists, so slots without an icon keep their picture.
    for (int i = 0; i < SlotCount() && i < static_cast<int>(ImageIcons.size()); ++i)
        ShopSlots::SetIcon(Slot(i), iconChild, ImageIcons[static_cast<std::size_t>(i)]);
    // Reset first, so a repeated set-up does not count the same items twice.
    totalUnlocked = 0;
    for (int i = 0; i < SlotCount(); ++i) {
        if (!IsUnlocked(i)) continue;
        ShowUnlocked(i);
        ++totalUnlocked;
    }
}

void ShopPanel::Select(const PanelConfig& config, int selected) {
    engine::Prefs::SetInt(config.selectionKey, selected);
    // The panel's own key must stay out of this list: it was written just above and would be
    // overwritten with -1.
    for (const std::string& key : config.clearedSelectionKeys) engine::Prefs::SetInt(key, -1);
    for (const auto& sibling : siblings)
        if (sibling) sibling->BorderSelected(-1);
    // A gift may select before the panel has ever been shown.
    if (!showPlayersUI.select) showPlayersUI = ShopOutfitLinks::Find(config.outfit, config.boy);
    if (showPlayersUI.select) showPlayersUI.select(config.selectionType, selected);
    BorderSelected(selected);
}

void ShopPanel::LogSkinUnlocked(const PanelConfig& config, int index, const char* purchaseType) const {
    if (!pluginScript::Instance || config.itemType.empty()) return;
    pluginScript::Instance->SkinUnlocked(config.genderType, config.itemType, config.sub, index + config.indexOffset,
                                         purchaseType);
}
