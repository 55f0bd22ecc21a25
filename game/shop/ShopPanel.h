#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/shop/PanelConfig.h"
#include "game/shop/ShopOutfitLinks.h"

// What every shop panel shares: six item slots with their icons, the unlock flags in the store
// (an item is unlocked when its flag holds its own index) and the selection borders.
class ShopPanel : public engine::Component {
public:
    std::vector<engine::Sprite> ImageIcons;
    int totalUnlocked = 0;
    // The panels of the same category and character whose borders a selection here clears.
    std::vector<engine::Ref<ShopPanel>> siblings;
    // The preview of the character, found at scene start (a test may put its own in).
    OutfitLink showPlayersUI;

    // Selects an unlocked item (the slot buttons' operation); slots past the list, or still
    // locked, are ignored.
    virtual void OnSelectPlayerButtonPress(int selected) = 0;
    // Draws the selection border on `selected` (-1: none).
    void BorderSelected(int selected);

    bool IsUnlocked(int index) const;
    int SlotCount() const { return static_cast<int>(Slots().size()); }
    engine::GameObject* Slot(int index) const;

protected:
    ShopPanel(std::string unlockKey, int unlockDefault, bool accessoryBorders);

    virtual const std::vector<engine::Ref<engine::GameObject>>& Slots() const = 0;
    std::string UnlockKey(int index) const { return unlockKey_ + std::to_string(index); }
    void StoreUnlock(int index);
    std::vector<int> LockedSlots() const;
    int CountUnlocked() const;
    bool InRange(int index) const { return index >= 0 && index < SlotCount(); }
    void ButtonSound() const;
    // Every border hidden and white.
    void ClearBorders() const;

    // The unlocked look of a slot.
    virtual void ShowUnlocked(int index) const = 0;
    // Icons into child `iconChild` of each slot, the unlocked look on every unlocked slot, and
    // `totalUnlocked` counted.
    void SetUpSlots(std::size_t iconChild);
    // The shared selection steps of the dress, hair and accessory tiers: the stored selection
    // (the other tiers' set to -1), the siblings' borders cleared, the preview dressed, the
    // border drawn.
    void Select(const PanelConfig& config, int selected);
    void LogSkinUnlocked(const PanelConfig& config, int index, const char* purchaseType) const;

private:
    std::string unlockKey_;
    int unlockDefault_;
    bool accessoryBorders_;
};
