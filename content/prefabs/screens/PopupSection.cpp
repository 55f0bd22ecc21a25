#include "content/models/UiIcons.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "content/prefabs/screens/PopupBox.h"
#include "content/prefabs/screens/UiBindings.h"
#include "content/prefabs/shop/ShopPreviewPrefab.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ChangeToast.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/shell/AudioManager.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

// The rate-us card: five stars, a line on why, and the two ways out.
void BuildRateUs(GameObject& canvas, InGameUI& ui) {
    const auto [panel, box] = Popup(canvas, "RateUsPanel", "ENJOYING THE GAME?", CardHeight(4));
    GameObject* stars = Node(*box, "stars", CardRow(0, 330, 60));
    for (int i = 0; i < 5; ++i)
        Picture(*stars, "star", At({0.5f, 0.5f}, {-128.0f + 64.0f * static_cast<float>(i), 0}, {56, 56}), Colors::gold,
                UiIcons::StageMark(0));
    Label(*box, "why", CardRow(1, 380, 64), "A RATING HELPS US MAKE\nMORE LEVELS", {22, Colors::white});
    engine::Button* rate = ButtonWidget(*box, "RateUsButtonClick", Row(2), Colors::green, "RATE US",
                                        UiBindings::Call(&ui, &InGameUI::RateUsButtonClick));
    rate->onClick.AddListener(UiBindings::SetActive(panel, false));
    ButtonWidget(*box, "NotNow", Row(3), Colors::grey, "NOT NOW", UiBindings::SetActive(panel, false));
    ui.RateUsPanel = panel;
}

// The no-video popup: the interface shows the parent of the popup's controller, so the
// controller sits directly on a child of the popup, over its box's message row.
void BuildNoVideo(GameObject& canvas, InGameUI& ui) {
    const auto [popup, box] = Popup(canvas, "noAdsPopup", "NO VIDEO", CardHeight(2));
    ButtonWidget(*box, "NoVideoOk", Row(1), Colors::green, "OK", UiBindings::SetActive(popup, false));
    GameObject* message = Node(*popup, "menuNoAds", At({0.5f, 0.5f}, {0, CardHeight(2) * 0.5f - 120.0f}, {400, 64}));
    Label(*message, "Text", Fill(), "NO VIDEO AVAILABLE\nTRY AGAIN LATER", {26, Colors::white});
    ui.menuNoAds = message->AddComponent<engine::Animator>();
}

// The windowed game's pause card: the window shows it while the game stands still and presses
// its buttons, as the game's own event system does not run then. SETTINGS goes on into the
// settings popup.
void BuildPause(GameObject& canvas, InGameUI& ui) {
    const PopupCard card = Card(canvas, kPauseCardName, 440, CardHeight(2.6f), "PAUSED");
    ButtonWidget(*card.card, "ResumeButton", CardRow(0), Colors::green, "RESUME",
                 UiBindings::SetActive(card.backdrop, false), 28);
    engine::Button* settings = ButtonWidget(*card.card, "PauseSettingsButton", CardRow(1), Colors::blue, "SETTINGS",
                                            UiBindings::SetActive(card.backdrop, false), 28);
    settings->onClick.AddListener(UiBindings::Call(&ui, &InGameUI::OpenSettingsPopUp));
    InputWords(
        *Label(*card.card, "keys", CardRow(2, 380, 40), "P OR ESCAPE ALSO GOES ON", {20, {0.85f, 0.85f, 0.95f, 1.0f}}),
        "P OR ESCAPE ALSO GOES ON", "START ALSO GOES ON");
}

// What M or a settings switch did, said for a moment in the gap under the health display,
// where no screen puts anything; the settings popup says it on its switches instead.
void BuildAudioToast(GameObject& canvas, InGameUI& ui) {
    GameObject* toast = Node(canvas, "audioToast", At({0.5f, 1.0f}, {0, -262}, {360, 46}));
    HideWhile(*toast, {ui.groupA, ui.groupB});
    GameObject* chip = Box(*toast, "chip", Fill(), {0.1f, 0.08f, 0.2f, 0.85f}, false, 23);
    auto* fade = chip->AddComponent<engine::Canvas>();
    auto* notice = toast->AddComponent<engine::ChangeToast>();
    notice->line = Label(*chip, "Text", Fill(), " ", {22, Colors::white});
    notice->shown = fade;
    notice->state = []() -> std::string {
        const AudioManager* audio = AudioManager::instance.get();
        if (!audio) return {};
        return kAudioNotices[audio->soundOn() ? 1 : 0][audio->musicOn() ? 1 : 0];
    };
}

// The shop's preview stage hangs before the camera (the shop screen itself is the shop section's).
void BuildShop(GameObject& canvas, InGameUI& ui) { ui.shopData = BuildShopPreview(*canvas.scene()); }

}  // namespace

void BuildPopupSection(InterfaceContext& context) {
    BuildRateUs(context.canvas, context.ui);
    BuildSettingsCard(context.canvas, context.ui);
    BuildNoVideo(context.canvas, context.ui);
    BuildPause(context.canvas, context.ui);
    BuildAudioToast(context.canvas, context.ui);
    BuildShop(context.canvas, context.ui);
}
