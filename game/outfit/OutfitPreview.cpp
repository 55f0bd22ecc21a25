/*
 * Connects a shop preview to the level's runner and fighter models and decides whether a stored
 * item may be worn. LinkCharacters has to run first, because IsBonusFight, Runner and Fighter only
 * read the links it sets.
 */
#include "game/outfit/OutfitPreview.h"

#include "engine/core/Prefs.h"
#include "engine/core/SceneAccess.h"
#include "engine/log/Log.h"
#include "game/fight/Player.h"
#include "game/outfit/Boy_FightingPlayerShopData.h"
#include "game/outfit/Boy_walking_Player.h"
#include "game/outfit/FightingPlayerShopData.h"
#include "game/outfit/walkPrefab.h"
#include "game/run/Gamemanager.h"

void OutfitPreview::LinkCharacters() {
    pInstance = Player::instance.get();
    if (side().boy) {
        // Without a level manager both of the boy's links stay as they were, so users of Runner()
        // and Fighter() have to allow for null.
        if (Gamemanager* gM = Gamemanager::Instance.get()) {
            walkPrefab = gM->boy_Walking_Player.get();
            fightShopData = gM->boy_FightingPlayerShopData.get();
        }
        return;
    }
    if (pInstance) fightShopData = pInstance->gameObject().GetComponent<FightingPlayerShopData>();
    // Hidden runners count too: the girl runner is dressed even while the boy is shown, so a
    // switch of character in the level shows her outfit.
    if (!IsBonusFight()) walkPrefab = engine::FindObjectOfType<::walkPrefab>(true);
}

bool OutfitPreview::IsBonusFight() const { return pInstance && pInstance->isBonus; }

OutfitApplier* OutfitPreview::Runner() const { return IsBonusFight() ? nullptr : walkPrefab.get(); }

bool OutfitPreview::StoredItemUnlocked(std::string_view girlUnlockPrefix, int defaultFlag, int index,
                                       std::string_view what) const {
    // A flag is valid when it holds its own index: item 3 needs the value 3 under the prefix
    // followed by 3. With a defaultFlag of 0, an unwritten key leaves item 0 wearable and the
    // others locked.
    const std::string key = Key(girlUnlockPrefix) + std::to_string(index);
    if (engine::Prefs::GetInt(key, defaultFlag) == index) return true;
    engine::Log::Warning("Outfit: the stored " + std::string(what) + " " + std::to_string(index) +
                         " is not unlocked (" + key + "); the default is worn");
    return false;
}
