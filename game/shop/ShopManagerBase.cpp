/*
 * Holds the steps both characters' managers run on their own panels, with `side_` turning shared
 * names into that character's store keys and ad locations. WriteStartLabels resets the tier
 * labels, and LogImpressions later reads them back to decide which offers to report. The unlock
 * keys it checks must stay equal to those in the panel configurations, or locked items would be
 * reported wrongly.
 */
#include "game/shop/ShopManagerBase.h"

#include "engine/core/Prefs.h"
#include "game/services/admanager.h"
#include "game/shop/CoinTierPanel.h"
#include "game/shop/VideoTierPanel.h"

namespace {
constexpr int kItemsPerPanel = 6;

bool Shown(const engine::GameObject* indicator) { return indicator && indicator->activeInHierarchy(); }
}  // namespace

engine::GameObject* ShopManagerBase::Indicator(const engine::Ref<engine::GameObject>& button) {
    return button && button->childCount() > 0 ? button->child(0) : nullptr;
}

void ShopManagerBase::WriteStartLabels() const {
    engine::Prefs::SetString(side_.Key("HairImpression"), "Hot");
    engine::Prefs::SetString(side_.Key("AccessImpression"), "Shoes");
    engine::Prefs::SetString(side_.Key("DressImpression"), "Hot");
}

void ShopManagerBase::CheckDressCoins() {
    if (dress_CommonShopePanel) dress_CommonShopePanel->CheckCoin();
    if (dress_RareShopePanel) dress_RareShopePanel->CheckCoin();
}

void ShopManagerBase::CheckHairCoins() {
    if (hair_CommonShopePanel) hair_CommonShopePanel->CheckCoin();
}

void ShopManagerBase::Impression(const std::string& location) const {
    // `adM` may still be empty when an impression is logged, so the singleton stands in for it;
    // with neither, the impression is dropped.
    admanager* ads = adM ? adM.get() : admanager::Instance.get();
    if (ads) ads->RvImpressionEvent(location);
}

void ShopManagerBase::LockedItemImpressions(const std::string& unlockKey, const std::string& location) const {
    // A missing flag reads as -1, which equals no index, so the item counts as locked. If flag 2
    // holds 2 it is skipped; if flag 3 is missing, the location ends in "4_Unlock".
    for (int i = 0; i < kItemsPerPanel; ++i)
        if (engine::Prefs::GetInt(unlockKey + std::to_string(i), -1) != i)
            Impression(location + std::to_string(i + 1) + "_Unlock");
}

void ShopManagerBase::LogImpressions(const engine::GameObject* hairShown, const engine::GameObject* dressShown,
                                     const engine::GameObject* accessShown) const {
    const ShopSide& s = side_;
    // The else-if chain reports one category at most; if several indicators were active, hair
    // would win over dress and dress over accessories.
    if (Shown(hairShown)) {
        const std::string label = engine::Prefs::GetString(s.Key("HairImpression"), "Hot");
        if (label == "Hot") Impression(s.Location("Hair_HotShop_UnlockRandom"));
        if (label == "Star") LockedItemImpressions(s.Key("Hair_EpicUnLocked"), s.Location("Hair_StarShop_"));
    } else if (Shown(dressShown)) {
        const std::string label = engine::Prefs::GetString(s.Key("DressImpression"), "Hot");
        if (label == "Hot") Impression(s.Location("Dress_HotShop_UnlockRandom"));
        if (label == "Trendy") Impression(s.Location("Dress_TrendyShop_UnlockRandom"));
        if (label == "Star") LockedItemImpressions(s.Key("Dress_EpicUnLocked"), s.Location("Dress_StarShop_"));
    } else if (Shown(accessShown)) {
        const std::string label = engine::Prefs::GetString(s.Key("AccessImpression"), "Hot");
        for (const char* kind : {"Shoes", "Hats", "Glasses"})
            if (label == kind)
                LockedItemImpressions(s.Key(std::string("Access_") + kind),
                                      s.Location(std::string("Accessories_") + kind + "Shop_"));
    }
}

const std::vector<engine::Sprite>* ShopManagerBase::HairIcons(bool epicTier) const {
    // The casts give both branches the common type ShopPanel, which the conditional needs because
    // the two panel kinds are different classes.
    const ShopPanel* panel = epicTier ? static_cast<const ShopPanel*>(hair_EpicShopePanel.get())
                                      : static_cast<const ShopPanel*>(hair_CommonShopePanel.get());
    return panel ? &panel->ImageIcons : nullptr;
}
