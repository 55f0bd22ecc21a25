#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

class HairGiftFillBase;
class HairPreviewBase;
class ShopPanel;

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

    void Start() override;

    void ActiveRandomItem(int ran);
    void OnVideoButtonPress();
    void VideoSuccess(bool isSuccess);
    void OnClaimButtonPress();
    void OnNothanksButtonPress();

    // The shop's epic hair panel (the icons, one per style, and the selection), or null.
    const ShopPanel* hair_EpicShopePanel() const { return EpicHairPanel(); }
    const std::vector<engine::Sprite>* EpicIcons() const;

protected:
    virtual const Keys& keys() const = 0;
    virtual HairPreviewBase* FindHairPreview() const = 0;
    virtual ShopPanel* EpicHairPanel() const = 0;

private:
    void ShowNextButton();
};
