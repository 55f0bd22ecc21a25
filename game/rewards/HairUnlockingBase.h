#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

class HairGiftFillBase;
class HairPreviewBase;

// The panel a full hair gift meter opens: it offers the meter's target style for a rewarded
// video; claiming unlocks and puts it on. The girl and boy panels differ only in what their thin
// subclasses supply.
class HairUnlockingBase : public engine::Component {
public:
    struct Keys {
        std::string targetKey;
        std::string unlockPrefix;
        std::string location;    // rewarded-video and impression location
        std::string genderType;  // "GenderType" of "skinUnlocked"
    };

    int claimCharacter = 0;
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> claimButton;  // hidden until a video has been watched
    engine::Ref<HairPreviewBase> hair_ShowPlayersUI;
    engine::Ref<HairGiftFillBase> hairGiftFill;
    // Marks the claimed style selected in the shop's epic hair panel, where the level has one.
    std::function<void(int index)> selectInShop;
    // The epic hair panel's icons, one per style (null while the level has no such panel).
    std::function<const std::vector<engine::Sprite>*()> epicIcons;

    void Start() override;

    void ActiveRandomItem(int ran);
    void OnVideoButtonPress();
    void VideoSuccess(bool isSuccess);
    void OnClaimButtonPress();
    void OnNothanksButtonPress();

    const std::vector<engine::Sprite>* EpicIcons() const { return epicIcons ? epicIcons() : nullptr; }

protected:
    virtual const Keys& keys() const = 0;
    virtual HairPreviewBase* FindHairPreview() const = 0;

private:
    void ShowNextButton();
};
