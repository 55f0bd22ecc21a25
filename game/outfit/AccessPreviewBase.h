#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/outfit/OutfitChildren.h"
#include "game/outfit/OutfitPreview.h"

class HairPreviewBase;

// One accessory category's stored keys (girl spelling) and the type stored while it is worn.
struct AccessCategory {
    const char* typeKey;
    const char* indexKey;
    const char* unlockPrefix;
    const char* worn;
    const char* what;  // for log lines
};

// Keeps one character's shoes, hat and glasses, each stored on its own: shows the item on the
// preview and hands it to the runner and the fighter. A hat takes the hair style off.
class AccessPreviewBase : public OutfitPreview {
public:
    engine::Ref<engine::GameObject> hats;     // one child per hat index
    engine::Ref<engine::GameObject> glasses;  // one child per glasses index
    engine::Ref<HairPreviewBase> hair_ShowPlayersUI;

    void Start() override;
    void SelectedCharacter_Shoes(const std::string& selectionType, int selected);
    void SelectedCharacter_Hats(const std::string& selectionType, int selected);
    void SelectedCharacter_Glasses(const std::string& selectionType, int selected);
    void LoadCharacter(const std::string& selectionType, int number);
    void DeactiveAll(const std::string& selectionType);
    void DeactivatingHairs();
    // Takes the glasses off the runner and the fighter.
    void deactiveOthersGalsses();

protected:
    virtual std::vector<OutfitChildren::Foot> Feet() const = 0;

private:
    void Select(const AccessCategory& category, const std::string& selectionType, int selected);
    // Puts the stored item back on; returns false when none is (an item not unlocked falls back
    // to none).
    bool Restore(const AccessCategory& category);
    bool HasPreviewItem(const std::string& selectionType, int number) const;
};
