#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/outfit/OutfitPreview.h"

class AccessPreviewBase;
class BonusUnlockingDataBase;
class LevelInterface;

// Keeps one character's hair style: stores tier and index, shows the style on the preview (and
// on the dress-gift figure), hands it to the runner and the fighter, takes the hat off, and
// sets the level's header portrait while this character is the chosen one.
class HairPreviewBase : public OutfitPreview {
public:
    // Containers whose children are the preview's hair styles, one per index.
    engine::Ref<engine::GameObject> hair_common;
    engine::Ref<engine::GameObject> hair_rare;  // wired, never shown
    engine::Ref<engine::GameObject> hair_epic;
    bool isBonus = false;
    engine::Ref<BonusUnlockingDataBase> bonusUnlockingData;
    engine::Ref<LevelInterface> UI;

    void Start() override;
    void SelectedCharacter(const std::string& selectionType, int selected);
    void LoadCharacter(const std::string& selectionType, int number);
    void DeactiveAll();
    void DeactivatingHats();
    // Puts the first common style on: what a stored style that cannot be worn falls back to.
    void WearDefault();

protected:
    virtual BonusUnlockingDataBase* FindFigure() const = 0;
    // The hair panel's icon list of the tier, or null while the shop has none.
    virtual const std::vector<engine::Sprite>* HeaderIcons(bool epicTier) const = 0;

private:
    void ShowHeader(const std::string& selectionType, int number);
};
