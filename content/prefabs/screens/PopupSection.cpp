#include "content/prefabs/screens/InterfaceSections.h"
#include "content/prefabs/screens/PopupBox.h"
#include "content/prefabs/screens/UiBindings.h"
#include "content/prefabs/shop/ShopPreviewPrefab.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

void BuildRateUs(GameObject& canvas, InGameUI& ui) {
    const auto [panel, box] = Popup(canvas, "RateUsPanel", "ENJOYING THE GAME?", 320);
    engine::Button* rate = ButtonWidget(*box, "RateUsButtonClick", Row(0), Colors::green, "RATE US",
                                        UiBindings::Call(&ui, &InGameUI::RateUsButtonClick));
    rate->onClick.AddListener(UiBindings::SetActive(panel, false));
    ui.RateUsPanel = panel;
}

// The no-video popup: the interface shows the parent of the popup's controller, so the
// controller sits directly on a child of the popup, over its box.
void BuildNoVideo(GameObject& canvas, InGameUI& ui) {
    GameObject* popup = Popup(canvas, "noAdsPopup", "", 260).popup;
    GameObject* message = Node(*popup, "menuNoAds", At({0.5f, 0.5f}, {0, -20}, {400, 160}));
    Label(*message, "Text", Fill(), "NO VIDEO AVAILABLE\nTRY AGAIN LATER", {28, Colors::white});
    ui.menuNoAds = message->AddComponent<engine::Animator>();
}

// The shop's preview stage hangs before the camera (the shop screen itself is the shop section's).
void BuildShop(GameObject& canvas, InGameUI& ui) { ui.shopData = BuildShopPreview(*canvas.scene()); }

}  // namespace

void BuildPopupSection(InterfaceContext& context) {
    BuildRateUs(context.canvas, context.ui);
    BuildSettingsCard(context.canvas, context.ui);
    BuildNoVideo(context.canvas, context.ui);
    BuildShop(context.canvas, context.ui);
}
