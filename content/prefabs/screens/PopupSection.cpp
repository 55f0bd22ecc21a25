#include <iterator>
#include <utility>

#include "content/models/UiIcons.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "content/prefabs/screens/UiBindings.h"
#include "content/prefabs/shop/ShopPreviewPrefab.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/shell/AudioSwitch.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

struct PopupParts {
    GameObject* popup;
    GameObject* box;  // what the popup's buttons go in
};

// A hidden popup box over a dimmed screen, with a close button in its corner.
PopupParts Popup(GameObject& parent, const char* name, const char* title, float height) {
    GameObject* popup = Panel(parent, name, Fill(), Colors::dim, true);
    GameObject* box =
        Box(*popup, "box", At({0.5f, 0.5f}, {0, 0}, {440, height}), {0.16f, 0.11f, 0.3f, 0.97f}, true, 30);
    Label(*box, "title", At({0.5f, 1.0f}, {-10, -46}, {330, 50}), title, {28, Colors::white});
    engine::Button* close = ButtonWidget(*box, "Close", At({1.0f, 1.0f}, {-38, -38}, {52, 52}), Colors::red, "",
                                         UiBindings::SetActive(popup, false));
    Picture(close->gameObject(), "cross", At({0.5f, 0.5f}, {0, 3}, {28, 28}), Colors::white, UiIcons::Cross());
    popup->SetActive(false);
    return {popup, box};
}

// Position of the n-th button in a popup's box, from the top.
Layout Row(int n) { return At({0.5f, 1.0f}, {0, -120.0f - 78.0f * static_cast<float>(n)}, {330, 64}); }

struct SettingsRow {
    const char* name;
    const char* caption;
    void (InGameUI::*handler)();
};

// Every settings popup offers these; variant B puts the privacy settings first.
constexpr SettingsRow kSettingsRows[] = {
    {"PrivacyPolicyButtonClick", "PRIVACY POLICY", &InGameUI::PrivacyPolicyButtonClick},
    {"TermsOfUseButtonClick", "TERMS OF USE", &InGameUI::TermsOfUseButtonClick},
    {"ShowRateUsPopUpAfterLevel", "RATE US", &InGameUI::ShowRateUsPopUpAfterLevel},
    {"PP", "OUR STUDIO", &InGameUI::PP},
};
constexpr SettingsRow kPrivacySettingsRow = {"PrivacySettingsButtonClick", "PRIVACY SETTINGS",
                                             &InGameUI::PrivacySettingsButtonClick};

// The sound and music switches open every settings popup; their captions say their state.
constexpr std::pair<const char*, AudioSwitch::Channel> kAudioRows[] = {
    {"SoundSwitch", AudioSwitch::Channel::Sound},
    {"MusicSwitch", AudioSwitch::Channel::Music},
};

void AddAudioSwitch(GameObject& box, const char* name, AudioSwitch::Channel channel, int row) {
    engine::Button* button = ButtonWidget(box, name, Row(row), Colors::pink, "", nullptr);
    // The caption the switch writes its state into, as the button's own caption would be.
    engine::Text* caption = Label(button->gameObject(), "Text", Fill(), " ", {22, Colors::white});
    auto* audioSwitch = button->gameObject().AddComponent<AudioSwitch>();
    audioSwitch->channel = channel;
    audioSwitch->caption = caption;
    engine::Ref<AudioSwitch> target(audioSwitch);
    button->onClick.AddListener([target] {
        if (AudioSwitch* s = target.get()) s->Flip();
    });
}

// Room for the title, `rows` buttons and a margin.
float SettingsHeight(int rows) { return 110.0f + 78.0f * static_cast<float>(rows); }

void BuildSettings(GameObject& canvas, InGameUI& ui) {
    // Two variants: B adds the privacy settings for players the SDK says may change them.
    constexpr int commonRows = static_cast<int>(std::size(kAudioRows) + std::size(kSettingsRows));
    const PopupParts a = Popup(canvas, "groupA", "SETTINGS", SettingsHeight(commonRows));
    const PopupParts b = Popup(canvas, "groupB", "SETTINGS", SettingsHeight(commonRows + 1));
    for (const PopupParts& group : {a, b}) {
        GameObject& box = *group.box;
        int row = 0;
        auto add = [&](const SettingsRow& r) {
            ButtonWidget(box, r.name, Row(row++), Colors::blue, r.caption, UiBindings::Call(&ui, r.handler), 22);
        };
        for (const auto& [name, channel] : kAudioRows) AddAudioSwitch(box, name, channel, row++);
        if (group.popup == b.popup) add(kPrivacySettingsRow);
        for (const SettingsRow& r : kSettingsRows) add(r);
    }
    ui.groupA = a.popup;
    ui.groupB = b.popup;
}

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
    BuildSettings(context.canvas, context.ui);
    BuildNoVideo(context.canvas, context.ui);
    BuildShop(context.canvas, context.ui);
}
