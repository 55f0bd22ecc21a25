#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/outfit/HairIconSource.h"
#include "game/shop/ShopSide.h"

class BasicShopePanel;
class CoinTierPanel;
class LevelInterface;
class VideoTierPanel;
class admanager;

// What the girl's and the boy's shop managers share: the character's panels and category
// buttons, the tier labels reset at creation, the offer impressions logged for the category on
// show, and the price refreshes.
class ShopManagerBase : public engine::Component, public HairIconSource {
public:
    engine::Ref<CoinTierPanel> hair_CommonShopePanel;
    engine::Ref<VideoTierPanel> hair_EpicShopePanel;
    engine::Ref<VideoTierPanel> access_Shoes;
    engine::Ref<VideoTierPanel> access_Hats;
    engine::Ref<VideoTierPanel> access_Glasses;
    engine::Ref<CoinTierPanel> dress_CommonShopePanel;
    engine::Ref<CoinTierPanel> dress_RareShopePanel;
    engine::Ref<VideoTierPanel> dress_EpicShopePanel;
    // Child 0 of each is active while its category is on show.
    engine::Ref<engine::GameObject> hairButton;
    engine::Ref<engine::GameObject> dressButton;
    engine::Ref<engine::GameObject> accessButton;
    engine::Ref<LevelInterface> UI;
    engine::Ref<admanager> adM;

    // Opens the shop (the girl's manager) and logs the character's impressions.
    virtual void OnShopButtonPress() = 0;
    void CheckDressCoins();
    void CheckHairCoins();
    // The icon list of the common or epic hair panel; null without that panel.
    const std::vector<engine::Sprite>* HairIcons(bool epicTier) const override;

    const ShopSide& side() const { return side_; }

protected:
    explicit ShopManagerBase(const ShopSide& side) : side_(side) {}
    // Every category starts each scene on its common tier label.
    void WriteStartLabels() const;
    // One "rvImpression" per unlock offer of the category on show, as the indicators tell.
    void LogImpressions(const engine::GameObject* hairShown, const engine::GameObject* dressShown,
                        const engine::GameObject* accessShown) const;

    // Child 0 of a category button: active while that category is on show.
    static engine::GameObject* Indicator(const engine::Ref<engine::GameObject>& button);

private:
    void Impression(const std::string& location) const;
    // One impression per still-locked item of a family ("<key><i>" not i), numbered from 1.
    void LockedItemImpressions(const std::string& unlockKey, const std::string& location) const;

    const ShopSide& side_;
};
