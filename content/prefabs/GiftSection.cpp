/*
 * Fills the two dress gift panels, one for the girl and one for the boy, with the same layout.
 * Each panel gets its preview figure first, then the gift component, which is handed its category,
 * its material tables and the buttons that call back into it. BuildOutcomeSection sets the panel
 * pointers read here, so it has to run first: a null panel is skipped and gets no content.
 */
#include "content/prefabs/GiftSection.h"

#include <memory>
#include <string>
#include <vector>

#include "content/models/ModelMaterials.h"
#include "content/prefabs/UiBindings.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/rewards/BonusUnlocking.h"
#include "game/rewards/BonusUnlockingData.h"
#include "game/rewards/Boy_BonusUnlocking.h"
#include "game/rewards/Boy_BonusUnlockingData.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

constexpr int kDressesPerTier = 6;

// Makes six materials, the prefix followed by 0 to 5, each darker than the one before by a tenth
// of the base colour: a red of 0.95 stays 0.95 at i = 0 and falls to 0.475 at i = 5. The base
// alpha is ignored and 1 is used instead.
std::vector<std::shared_ptr<engine::Material>> DressTable(const std::string& prefix, glm::vec4 base) {
    std::vector<std::shared_ptr<engine::Material>> table;
    for (int i = 0; i < kDressesPerTier; ++i) {
        const float shade = 1.0f - 0.1f * static_cast<float>(i);
        table.push_back(ModelMaterials::Plain(prefix + std::to_string(i),
                                              {base.r * shade, base.g * shade, base.b * shade, 1.0f}));
    }
    return table;
}

// The preview figure: child 0 the girl, child 1 the boy.
template <typename Figure>
void AddFigure(GameObject& panel) {
    GameObject* figure = Node(panel, "BonusUnlockingData", At({0.5f, 0.5f}, {0, 48}, {200, 200}));
    Node(*figure, "girl", At({0.5f, 0.5f}, {0, 0}, {200, 200}));
    Node(*figure, "boy", At({0.5f, 0.5f}, {0, 0}, {200, 200}))->SetActive(false);
    figure->AddComponent<Figure>();
}

// The video and claim buttons share the upper place, so claim starts hidden; showing both at once
// would stack them. The gift keeps pointers to these two, while the no-thanks button is not
// stored. The callbacks are made from the gift's address, so the gift must live as long as the
// buttons.
void FillGiftPanel(GameObject& panel, BonusUnlockingBase& gift, const std::string& category) {
    gift.dresscategory = category;
    gift.rare = DressTable(category + "Rare", {0.95f, 0.45f, 0.7f, 1.0f});
    gift.epic = DressTable(category + "Epic", {0.65f, 0.4f, 0.95f, 1.0f});
    const Layout upper = At({0.5f, 0.5f}, {0, -120}, {300, 86});
    const Layout lower = At({0.5f, 0.5f}, {0, -220}, {300, 86});
    gift.videoButton = &ButtonWidget(panel, "OnVideoButtonPress", upper, Colors::gold, "CLAIM (VIDEO)",
                                     UiBindings::Call(&gift, &BonusUnlockingBase::OnVideoButtonPress), 30)
                            ->gameObject();
    GameObject& claim = ButtonWidget(panel, "OnClaimButtonPress", upper, Colors::green, "CLAIM",
                                     UiBindings::Call(&gift, &BonusUnlockingBase::OnClaimButtonPress), 30)
                            ->gameObject();
    claim.SetActive(false);
    gift.claimButton = &claim;
    ButtonWidget(panel, "OnNothanksButtonPress", lower, Colors::grey, "NO, THANKS",
                 UiBindings::Call(&gift, &BonusUnlockingBase::OnNothanksButtonPress), 30);
}

}  // namespace

void BuildGiftSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    if (GameObject* girl = ui.bonusItemUnlockPanel.get()) {
        AddFigure<BonusUnlockingData>(*girl);
        FillGiftPanel(*girl, *girl->AddComponent<BonusUnlocking>(), "Dress_RareUnLocked");
    }
    if (GameObject* boy = ui.boy_bonusItemUnlockPanel.get()) {
        AddFigure<Boy_BonusUnlockingData>(*boy);
        FillGiftPanel(*boy, *boy->AddComponent<Boy_BonusUnlocking>(), "Boy_Dress_RareUnLocked");
    }
}
