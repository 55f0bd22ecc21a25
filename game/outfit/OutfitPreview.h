#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/outfit/OutfitApplier.h"
#include "game/outfit/OutfitSide.h"

class Player;

// What the three shop preview components of one character share: the links to that
// character's runner and fighter appliers, taken at scene start, and the stored keys of its
// side. The girl's runner applier is found in the scene, the boy's appliers come from the
// level manager, the girl's fighter applier sits on the fighter.
class OutfitPreview : public engine::Component {
public:
    engine::Ref<Player> pInstance;
    engine::Ref<OutfitApplier> walkPrefab;     // the runner model's applier
    engine::Ref<OutfitApplier> fightShopData;  // the fighter model's applier

protected:
    virtual const OutfitSide& side() const = 0;

    void LinkCharacters();
    bool IsBonusFight() const;
    // The runner's applier, or null in a bonus fight (the runner is left alone there).
    OutfitApplier* Runner() const;
    OutfitApplier* Fighter() const { return fightShopData.get(); }
    std::string Key(std::string_view girlKey) const { return side().Key(girlKey); }

    // Whether a stored selection may be worn: the unlock flag (girl prefix, the side's prefix is
    // added) holds the index. Logs one line when it does not.
    bool StoredItemUnlocked(std::string_view girlUnlockPrefix, int defaultFlag, int index, std::string_view what) const;
};
