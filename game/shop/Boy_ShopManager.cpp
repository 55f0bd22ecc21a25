#include "game/shop/Boy_ShopManager.h"

#include "game/services/admanager.h"
#include "game/ui/InGameUI.h"

void Boy_ShopManager::Awake() {
    if (!instance) instance = this;
    WriteStartLabels();
}

void Boy_ShopManager::Start() {
    checkHairObj = Indicator(hairButton);
    checkDressObj = Indicator(dressButton);
    checkAccessObj = Indicator(accessButton);
    UI = InGameUI::instance;
    adM = admanager::Instance;
}

void Boy_ShopManager::OnShopButtonPress() {
    const InGameUI* ui = InGameUI::instance.get();
    if (!ui || ui->genderPref == 0) return;
    LogImpressions(checkHairObj.get(), checkDressObj.get(), checkAccessObj.get());
}
