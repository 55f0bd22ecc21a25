// SPDX-License-Identifier: MIT
#include <iterator>
#include <utility>

#include "content/prefabs/screens/InterfaceSections.h"
#include "content/prefabs/screens/PopupBox.h"
#include "content/prefabs/screens/UiBindings.h"
#include "engine/store/PlayerSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/shell/AudioSwitch.h"
#include "game/shell/FullscreenSwitch.h"
#include "game/shell/ProgressReset.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

// The card's rows sit closer than other popups' so every setting fits a portrait screen.
constexpr float kRowPitch = 70.0f;
constexpr float kRowHeight = 58.0f;
constexpr float kRowWidth = 330.0f;

// Named apart from the shared CardRow/CardHeight, whose looser pitch an int argument would otherwise
// silently not pick.
float RowY(int n) { return -112.0f - kRowPitch * static_cast<float>(n); }
Layout TightRow(int n) { return At({0.5f, 1.0f}, {0, RowY(n)}, {kRowWidth, kRowHeight}); }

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

// The sound and music switches open every settings popup, with their volume steps beside them;
// the captions say their state.
struct AudioRow {
    const char* name;
    AudioSwitch::Channel channel;
    const char* quieter;
    const char* louder;
};
constexpr AudioRow kAudioRows[] = {
    {"SoundSwitch", AudioSwitch::Channel::Sound, "SoundQuieter", "SoundLouder"},
    {"MusicSwitch", AudioSwitch::Channel::Music, "MusicQuieter", "MusicLouder"},
};
// The rows after the links: fullscreen and the reset.
constexpr int kOwnRows = 2;

// A caption the component writes its state into, as the button's own caption would be.
engine::Text* StateCaption(engine::Button& button) {
    return Label(button.gameObject(), "Text", Fill(), " ", {22, Colors::white});
}

void AddAudioRow(GameObject& box, const AudioRow& r, int row) {
    constexpr float kStepSide = kRowHeight;
    constexpr float kSwitchWidth = kRowWidth - 2.0f * (kStepSide + 8.0f);
    constexpr float kStepX = (kRowWidth - kStepSide) / 2.0f;
    engine::Button* button = ButtonWidget(box, r.name, At({0.5f, 1.0f}, {0, RowY(row)}, {kSwitchWidth, kRowHeight}),
                                          Colors::pink, "", nullptr);
    auto* audioSwitch = button->gameObject().AddComponent<AudioSwitch>();
    audioSwitch->channel = r.channel;
    audioSwitch->caption = StateCaption(*button);
    button->onClick.AddListener(UiBindings::Call(audioSwitch, &AudioSwitch::Flip));
    const std::pair<const char*, int> steps[] = {{r.quieter, -engine::kVolumeStep}, {r.louder, engine::kVolumeStep}};
    for (const auto& [name, percent] : steps) {
        const float x = percent < 0 ? -kStepX : kStepX;
        ButtonWidget(box, name, At({0.5f, 1.0f}, {x, RowY(row)}, {kStepSide, kStepSide}), Colors::pink,
                     percent < 0 ? "-" : "+", UiBindings::Call(audioSwitch, &AudioSwitch::StepVolume, percent), 30);
    }
}

void AddFullscreenRow(GameObject& box, int row) {
    engine::Button* button = ButtonWidget(box, "FullscreenSwitch", TightRow(row), Colors::blue, "", nullptr);
    auto* fullscreen = button->gameObject().AddComponent<FullscreenSwitch>();
    fullscreen->caption = StateCaption(*button);
    button->onClick.AddListener(UiBindings::Call(fullscreen, &FullscreenSwitch::Flip));
}

// Asks before anything is lost; only its own red button resets (Enter and A never press it).
GameObject* BuildResetConfirmation(GameObject& canvas) {
    const PopupParts parts = Popup(canvas, "resetProgressPopup", "RESET PROGRESS?", 360);
    Label(*parts.box, "message", At({0.5f, 1.0f}, {0, -140}, {380, 100}),
          "LEVELS, COINS AND LOOKS\nSTART AGAIN AT LEVEL 1.\nSETTINGS STAY.", {20, Colors::white});
    ButtonWidget(
        *parts.box, "ConfirmResetProgress", At({0.5f, 1.0f}, {0, -230}, {kRowWidth, 64}), Colors::red, "RESET PROGRESS",
        [] { ProgressReset::Request(); }, 22);
    ButtonWidget(*parts.box, "KeepProgress", At({0.5f, 1.0f}, {0, -306}, {kRowWidth, 52}), Colors::grey, "KEEP PLAYING",
                 UiBindings::SetActive(parts.popup, false), 20);
    return parts.popup;
}

// Room for the title, `rows` buttons and a margin.
float TightCardHeight(int rows) { return 104.0f + kRowPitch * static_cast<float>(rows); }

}  // namespace

void BuildSettingsCard(GameObject& canvas, InGameUI& ui) {
    // Two variants: B adds the privacy settings for players the SDK says may change them.
    constexpr int commonRows = static_cast<int>(std::size(kAudioRows) + std::size(kSettingsRows)) + kOwnRows;
    const PopupParts a = Popup(canvas, "groupA", "SETTINGS", TightCardHeight(commonRows));
    const PopupParts b = Popup(canvas, "groupB", "SETTINGS", TightCardHeight(commonRows + 1));
    GameObject* confirmation = BuildResetConfirmation(canvas);
    for (const PopupParts& group : {a, b}) {
        GameObject& box = *group.box;
        int row = 0;
        auto add = [&](const SettingsRow& r) {
            ButtonWidget(box, r.name, TightRow(row++), Colors::blue, r.caption, UiBindings::Call(&ui, r.handler), 22);
        };
        for (const AudioRow& r : kAudioRows) AddAudioRow(box, r, row++);
        AddFullscreenRow(box, row++);
        if (group.popup == b.popup) add(kPrivacySettingsRow);
        for (const SettingsRow& r : kSettingsRows) add(r);
        ButtonWidget(box, "ResetProgress", TightRow(row++), Colors::red, "RESET PROGRESS",
                     UiBindings::SetActive(confirmation, true), 22);
    }
    ui.groupA = a.popup;
    ui.groupB = b.popup;
}
