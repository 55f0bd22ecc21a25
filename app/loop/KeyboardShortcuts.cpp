#include "app/loop/KeyboardShortcuts.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/AudioManager.h"

namespace {

// Each screen's main button, the preferred one first where a screen shows two.
constexpr const char* kMainButtons[] = {
    "StartGame",         "OnNextButtonpress", "OnRetryButtonpress", "OnClaimButtonPress", "OnVideoButtonPress",
    "RateUsButtonClick", "CloseAd",           "CloseScreen",
};
// What closes each popup and overlay: the desktop ad screens, the popups' corner buttons (the reset
// confirmation's first: it lies over the settings card, whose corner button comes first by name),
// the shop.
constexpr const char* kCloseButtons[] = {"CloseAd", "CloseScreen", "resetProgressPopup/box/Close", "box/Close",
                                         "OnShopCloseButtonPress"};

// The named button when it is shown and nothing covers its centre.
engine::Button* Shown(engine::EventSystem& events, const char* name) {
    engine::Button* button = events.FindButton(name);
    if (!button || !button->interactable) return nullptr;
    return events.ButtonAt(engine::EventSystem::ButtonCentre(*button)) == button ? button : nullptr;
}

template <std::size_t N>
engine::Button* FirstShown(engine::Engine& game, const char* const (&names)[N]) {
    engine::EventSystem& events = game.GetSystem<engine::EventSystem>();
    for (const char* name : names)
        if (engine::Button* button = Shown(events, name)) return button;
    return nullptr;
}

void QueueClick(engine::Engine& game, const engine::Button& button) {
    game.input().QueueClick(engine::EventSystem::ButtonCentre(button));
}

}  // namespace

engine::Button* KeyboardShortcuts::MainButton(engine::Engine& game) { return FirstShown(game, kMainButtons); }

engine::Button* KeyboardShortcuts::PopupClose(engine::Engine& game) { return FirstShown(game, kCloseButtons); }

void KeyboardShortcuts::Apply(engine::Engine& game) {
    using engine::PadInput;
    engine::InputState& input = game.input();
    if (input.KeyPressQueued(engine::Key::Enter))
        if (const engine::Button* button = MainButton(game)) QueueClick(game, *button);
    // A presses the main button where one is shown and is the finger elsewhere, so that press
    // does not also walk.
    if (input.PadPressQueued(PadInput::A))
        if (const engine::Button* button = MainButton(game)) {
            QueueClick(game, *button);
            input.ConsumePadPress(PadInput::A);
        }
    const bool closeWanted = input.KeyPressQueued(engine::Key::Escape) || input.PadPressQueued(PadInput::B) ||
                             input.PadPressQueued(PadInput::Back);
    if (closeWanted)
        if (const engine::Button* button = PopupClose(game)) QueueClick(game, *button);
    if (input.KeyPressQueued(engine::Key::M))
        if (AudioManager* audio = AudioManager::instance.get()) audio->ToggleAllAudio();
}
