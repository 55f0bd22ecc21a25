/*
 * Caches the category buttons' indicators, the level interface and the ad manager at Start. A shop
 * press looks the interface up again and logs impressions only when its gender preference is not
 * 0.
 */
#include "game/shop/Boy_ShopManager.h"

#include "game/services/admanager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

void Boy_ShopManager::Awake() {
    // The first manager to awake takes the slot; a later one leaves it alone.
    if (!instance) instance = this;
    WriteStartLabels();
}

void Boy_ShopManager::Start() {
    checkHairObj = Indicator(hairButton);
    checkDressObj = Indicator(dressButton);
    checkAccessObj = Indicator(accessButton);
    UI = level::Interface();
    adM = admanager::Instance;
}

void Boy_ShopManager::OnShopButtonPress() {
    const LevelInterface* ui = level::Interface();
    if (!ui || ui->genderPref == 0) return;
    LogImpressions(checkHairObj.get(), checkDressObj.get(), checkAccessObj.get());
}
