#include "content/prefabs/screens/GiftSection.h"

#include <algorithm>
#include <string>

#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "content/prefabs/characters/OutfitPiecesPrefab.h"
#include "content/prefabs/screens/UiBindings.h"
#include "content/prefabs/shop/ShopPreviewPrefab.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/HideWhileShown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShowForAWhile.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/outfit/BonusUnlockingData.h"
#include "game/outfit/Boy_BonusUnlockingData.h"
#include "game/rewards/BonusUnlocking.h"
#include "game/rewards/Boy_BonusUnlocking.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

// The figure stands on its own little stage before the camera, between the gift screen's title
// and its buttons, small and close to the lens so that nothing of the level comes between; the
// stage's backdrop fills the view, so the level behind does not crowd the dress. Positions are in
// the stage's units, which kFigureShrink scales down.
constexpr float kFigureShrink = 0.35f;
constexpr glm::vec3 kFigureSpot{0.0f, -0.4f * kFigureShrink, 3.0f * kFigureShrink};
constexpr float kFigureScale = 0.58f;
constexpr float kBackdropCentre = 0.4f;
constexpr float kBackdropHeight = 5.2f;
constexpr float kTitleY = 250.0f;  // from the screen's centre
constexpr float kRaysCentre = 1.1f;
constexpr float kRaysSize = 4.2f;

GameObject* MainCamera(engine::Scene& scene) {
    for (const auto& root : scene.roots())
        if (root->GetComponent<engine::CameraBrain>()) return root.get();
    return nullptr;
}

// The preview figure: child 0 the girl, child 1 the boy, each a body with its hair styles. The
// figure's body is the one of `kind`; hidden until its gift panel is shown.
template <typename Figure>
GameObject* AddFigure(engine::Scene& scene, const char* name, CharacterKind kind) {
    GameObject* figure = scene.Create(name, MainCamera(scene));
    figure->transform.SetLocalPosition(kFigureSpot);
    figure->transform.SetLocalScale(glm::vec3(kFigureShrink));
    auto* data = figure->AddComponent<Figure>();
    for (CharacterKind side : {CharacterKind::Girl, CharacterKind::Boy}) {
        const CharacterModel model =
            BuildCharacterModel(*figure, side == CharacterKind::Girl ? "girl" : "boy", side, false);
        model.object->transform.SetLocalScale(glm::vec3(kFigureScale));
        model.object->transform.SetLocalEulerAngles({0.0f, 165.0f, 0.0f});
        const OutfitPieces hair = AddHairStyles(model, side);
        if (side == kind) {
            data->skinnedMesh = model.body;
            data->hair_common = hair.hairCommon;
            data->hair_epic = hair.hairEpic;
        } else {
            model.object->SetActive(false);
        }
    }
    // After the two figures, which keep their child places.
    AddStageProps(*figure, kind, kBackdropCentre, kBackdropHeight);
    AddPrizeRays(*figure, kRaysCentre, kRaysSize);
    DrawOnTop(*figure);
    figure->SetActive(false);
    return figure;
}

// After the claim, before the win card: the figure in its new dress a moment longer under a
// cheer, over the win card (which stays shown beneath, as the claim leaves it).
void AddClaimShowcase(InterfaceContext& context, GameObject& figure, GameObject& claim, glm::vec4 color) {
    GameObject& canvas = context.canvas;
    InGameUI& ui = context.ui;
    GameObject* showcase = Panel(canvas, std::string(figure.name) + "Showcase", Fill(), Colors::clear, true);
    Label(*showcase, "title", At({0.5f, 0.5f}, {0.0f, kTitleY}, {440.0f, 90.0f}), "IT'S YOURS!",
          {60, color, engine::TextAnchor::MiddleCenter, {1.0f, 1.0f, 1.0f, 1.0f}});
    Label(*showcase, "note", At({0.5f, 0.5f}, {0.0f, -250.0f}, {440.0f, 40.0f}), "NOW IN YOUR SHOP",
          {26, Colors::white, engine::TextAnchor::MiddleCenter, {0.1f, 0.08f, 0.2f, 1.0f}});
    showcase->AddComponent<engine::ShowForAWhile>()->alongside.emplace_back(&figure);
    showcase->SetActive(false);
    claim.GetComponent<engine::Button>()->onClick.AddListener(UiBindings::SetActive(showcase, true));
    if (!ui.levelwinPanel) return;
    // What the win card keeps out of sight (the fight's bars and header) stays out of sight
    // while the moment hides the card.
    for (GameObject* root : {&canvas, context.links.fighter})
        if (root)
            for (engine::HideWhileShown* hide : root->GetComponentsInChildren<engine::HideWhileShown>(true))
                if (std::find(hide->covers.begin(), hide->covers.end(), ui.levelwinPanel) != hide->covers.end())
                    hide->covers.emplace_back(showcase);
    HideWhile(*ui.levelwinPanel, {showcase});
}

GameObject& FillGiftPanel(GameObject& panel, BonusUnlockingBase& gift, const std::string& category,
                          LinkResolver& resolve) {
    gift.dresscategory = category;
    // The figure's backdrop hides the level: no dimming over the dress's own colours. The card
    // would cover the figure, which stands in the world behind the panel: it shrinks to a plate
    // under the title instead.
    if (auto* image = panel.GetComponent<engine::Image>()) image->color.a = 0.0f;
    // The title rises and the buttons sink to give the figure the middle of the screen.
    const auto place = [&](const LinkPath& link, glm::vec2 at, glm::vec2 size) {
        if (auto* rect = resolve.Component<engine::RectTransform>(panel, link)) {
            rect->anchoredPosition = at;
            rect->sizeDelta = size;
        }
    };
    place(SectionLinks::giftCard, {0.0f, kTitleY}, {400.0f, 96.0f});
    place(SectionLinks::giftTitle, {0.0f, kTitleY}, {380.0f, 80.0f});
    // Below the figure's platform.
    const Layout upper = At({0.5f, 0.5f}, {0, -235}, {300, 86});
    const Layout lower = At({0.5f, 0.5f}, {0, -335}, {300, 86});
    gift.videoButton = &ButtonWidget(panel, "OnVideoButtonPress", upper, Colors::gold, "CLAIM (VIDEO)",
                                     UiBindings::Call(&gift, &BonusUnlockingBase::OnVideoButtonPress), 30)
                            ->gameObject();
    // Once a video was watched, CLAIM is the one way on: bigger, and NO, THANKS steps aside.
    GameObject& claim =
        ButtonWidget(panel, "OnClaimButtonPress", At({0.5f, 0.5f}, {0, -260}, {340, 110}), Colors::green, "CLAIM!",
                     UiBindings::Call(&gift, &BonusUnlockingBase::OnClaimButtonPress), 40)
            ->gameObject();
    claim.SetActive(false);
    gift.claimButton = &claim;
    GameObject& decline = ButtonWidget(panel, "OnNothanksButtonPress", lower, Colors::grey, "NO, THANKS",
                                       UiBindings::Call(&gift, &BonusUnlockingBase::OnNothanksButtonPress), 30)
                              ->gameObject();
    HideWhile(decline, {&claim});
    return claim;
}

}  // namespace

bool GiftOffersEpicDress(int sceneIndex) { return sceneIndex >= kFirstEpicGiftScene; }

void BuildGiftSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    engine::Scene& scene = *context.canvas.scene();
    const bool epic = GiftOffersEpicDress(scene.buildIndex());
    if (GameObject* girl = ui.bonusItemUnlockPanel.get()) {
        GameObject* figure = AddFigure<BonusUnlockingData>(scene, "BonusUnlockingData", CharacterKind::Girl);
        GameObject& claim = FillGiftPanel(*girl, *girl->AddComponent<BonusUnlocking>(),
                                          epic ? "Dress_EpicUnLocked" : "Dress_RareUnLocked", context.resolve);
        AddClaimShowcase(context, *figure, claim, Colors::pink);
    }
    if (GameObject* boy = ui.boy_bonusItemUnlockPanel.get()) {
        GameObject* figure = AddFigure<Boy_BonusUnlockingData>(scene, "Boy_BonusUnlockingData", CharacterKind::Boy);
        GameObject& claim = FillGiftPanel(*boy, *boy->AddComponent<Boy_BonusUnlocking>(),
                                          epic ? "Boy_Dress_EpicUnLocked" : "Boy_Dress_RareUnLocked", context.resolve);
        AddClaimShowcase(context, *figure, claim, Colors::blue);
    }
    BuildHairGiftSection(context);
}
