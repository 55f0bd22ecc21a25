#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Material.h"
#include "game/outfit/BonusUnlockingDataBase.h"
#include "game/outfit/DressPreviewBase.h"

// The dress gift after a won fight-only level: offers one random locked dress of the tier named
// by `dresscategory` on the preview figure, unlocks it after a rewarded video, or lets the player
// decline; either way the win screen follows. The girl and boy gifts differ only in the keys and
// names their thin subclasses supply.
class BonusUnlockingBase : public engine::Component {
public:
    // What tells the two characters' gifts apart.
    struct Keys {
        std::string rarePrefix;  // the rare tier's unlock prefix; any other category is epic
        std::string location;    // rewarded-video and impression location
        std::string genderType;  // "GenderType" of "skinUnlocked"
    };

    int claimCharacter = 0;
    int totalUnlocked = 0;
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> claimButton;  // hidden until a video has been watched
    engine::Ref<BonusUnlockingDataBase> bonusUnlockingData;
    // The shop preview of dresses, found at scene start: its rare and epic tables dress the
    // figure, and a claim puts the dress on through it.
    engine::Ref<DressPreviewBase> dress_ShowPlayersUI;
    std::string dresscategory;

    // The epic dress panel's item slots: child 1 of a slot is its lock overlay.
    engine::Ref<engine::GameObject> epicItemList;
    // Marks the claimed dress selected in the shop's panel of its tier ("rare" or "epic", item
    // index); wired to the shop's panels where the level has them.
    std::function<void(const std::string& tier, int index)> wearClaimedDress;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Genarate_RandomNewItem();
    void ActiveRandomItem(int ran);
    void OnVideoButtonPress();
    void VideoSuccess(bool isSuccess);
    void OnClaimButtonPress();
    void OnNothanksButtonPress();

    bool IsRareTier() const { return dresscategory == keys().rarePrefix; }

protected:
    virtual const Keys& keys() const = 0;
    virtual BonusUnlockingDataBase* FindFigure() const = 0;
    virtual DressPreviewBase* FindDressPreview() const = 0;

private:
    // The figure stands in the world before the camera: shown exactly while this panel is.
    void ShowFigure(bool shown);
    bool IsUnlocked(int index) const;
    int CountUnlocked() const;
    void ShowWinScreen();
};
