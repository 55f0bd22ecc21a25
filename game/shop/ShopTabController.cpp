/*
 * Handles the tabs of one shop category. A button handler passes its tier to Press, which repaints
 * the buttons, swaps the panels, plays the sound, stores the tab's label and then calls the
 * character's shop manager to log offers and refresh prices. The category and character given at
 * construction pick the label, the store key and the manager. Start goes through the same path but
 * skips the logging.
 */
#include "game/shop/ShopTabController.h"

#include <array>

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shop/Boy_ShopManager.h"
#include "game/shop/CoinTierPanel.h"
#include "game/shop/ShopManager.h"

namespace {

void Colour(const engine::Ref<engine::GameObject>& button, glm::vec4 image, glm::vec4 text) {
    if (!button) return;
    if (auto* picture = button->GetComponent<engine::Image>()) picture->color = image;
    if (button->childCount() > 0)
        if (auto* caption = button->child(0)->GetComponent<engine::Text>()) caption->color = text;
}

}  // namespace

void ShopTabController::Start() {
    OnCommonButtonPress();
    // Set after the press above, so that the opening choice is not logged while later presses of
    // the common tab are.
    isCommonCalled = true;
}

void ShopTabController::OnCommonButtonPress() { Press(kCommon); }
void ShopTabController::OnRareButtonPress() { Press(kRare); }
void ShopTabController::OnEpicButtonPress() { Press(kEpic); }

void ShopTabController::DeactiveAllShopePanels() {
    for (const auto* panel : {&common, &rare, &epic})
        if (*panel) (*panel)->SetActive(false);
}

void ShopTabController::Paint(Tier tier) const {
    const std::array<const engine::Ref<engine::GameObject>*, 3> buttons{&commonButton, &rareButton, &epicButton};
    const std::array<glm::vec4, 3> resting{commonColor, rareColor, epicColor};
    // Tier values serve as array indexes here, so both arrays must keep the order common, rare,
    // epic.
    for (int t = 0; t < 3; ++t) {
        const bool chosen = t == tier;
        Colour(*buttons[static_cast<std::size_t>(t)], chosen ? pressedColor : resting[static_cast<std::size_t>(t)],
               chosen ? TextColor : glm::vec4(1.0f));
    }
}

std::string ShopTabController::Label(Tier tier) const {
    // Rows follow the order of Category and columns that of Tier; reordering either enum means
    // reordering this table.
    static const std::array<std::array<const char*, 3>, 3> labels{{
        {"Hot", "Trendy", "Star"},     // dresses
        {"Hot", "", "Star"},           // hair
        {"Shoes", "Hats", "Glasses"},  // accessories
    }};
    return labels[static_cast<std::size_t>(category_)][static_cast<std::size_t>(tier)];
}

std::string ShopTabController::ImpressionKey() const {
    static const std::array<const char*, 3> keys{"DressImpression", "HairImpression", "AccessImpression"};
    // Hair gives "HairImpression" for the girl and "Boy_HairImpression" for the boy.
    return (boy_ ? "Boy_" : "") + std::string(keys[static_cast<std::size_t>(category_)]);
}

ShopManagerBase* ShopTabController::Manager() const {
    if (boy_) return Boy_ShopManager::instance.get();
    return ShopManager::instance.get();
}

void ShopTabController::RefreshPrices(Tier tier) const {
    ShopManagerBase* manager = Manager();
    if (!manager) return;
    // The epic tiers and the accessories unlock by videos, so they have no coin price to refresh.
    if (category_ == Category::Dress && tier != kEpic) manager->CheckDressCoins();
    if (category_ == Category::Hair && tier == kCommon) manager->CheckHairCoins();
}

void ShopTabController::Press(Tier tier) {
    Paint(tier);
    // Hiding the three panels first leaves one visible at most; if the chosen panel is not set,
    // none is shown.
    DeactiveAllShopePanels();
    const engine::Ref<engine::GameObject>& panel = tier == kCommon ? common : tier == kRare ? rare : epic;
    if (panel) panel->SetActive(true);
    if (LevelInterface* ui = level::Interface()) ui->ButtonSound();
    const std::string label = Label(tier);
    if (label.empty()) return;  // the rare hair tab stores, logs and refreshes nothing
    // Written before the manager is called, so the store already names the new tab when the offers
    // are logged.
    engine::Prefs::SetString(ImpressionKey(), label);
    // The start-up choice of the common tab logs nothing.
    if (tier != kCommon || isCommonCalled)
        if (ShopManagerBase* manager = Manager()) manager->OnShopButtonPress();
    RefreshPrices(tier);
}
