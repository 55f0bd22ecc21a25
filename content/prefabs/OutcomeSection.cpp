/*
 * Builds the full-screen panels that end a level (win, lost fight, failed run) and the two empty
 * dress gift panels. Screen creates each one hidden, the helpers add rewards, meters and sounds,
 * and the pointers are stored in InGameUI, whose handlers the buttons call. BuildGiftSection reads
 * the two gift panel pointers, so it can only fill them after this has run.
 */
#include <string>

#include "content/models/UiSprites.h"
#include "content/prefabs/GiftSection.h"
#include "content/prefabs/InterfaceSections.h"
#include "content/prefabs/SharedClips.h"
#include "content/prefabs/UiBindings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

// A hidden full-screen panel that blocks the pointer, with its title.
GameObject* Screen(GameObject& canvas, const char* name, const char* title, glm::vec4 titleColor) {
    GameObject* panel = Panel(canvas, name, Fill(), Colors::dim, true);
    Label(*panel, "title", At({0.5f, 0.72f}, {0, 0}, {480, 90}), title, {64, titleColor});
    panel->SetActive(false);
    return panel;
}

// The given name goes to the text, while the row is called "reward" on either screen. The returned
// label is the one InGameUI keeps for the coin amount, "0" until set.
engine::Text* Reward(GameObject& panel, const char* name) {
    GameObject* row = Node(panel, "reward", At({0.5f, 0.58f}, {0, 0}, {260, 70}));
    Picture(*row, "coinIcon", At({0.0f, 0.5f}, {35, 0}, {56, 56}), Colors::white,
            UiSprites::Disc("coin", {250, 200, 50, 255}));
    return Label(*row, name, At({0.5f, 0.5f}, {30, 0}, {180, 64}), "0", {48, Colors::gold});
}

// A hair gift meter on the win screen (its content is the hair gift's); the shop shows the one
// of the current character.
GameObject* HairMeter(GameObject& panel, const char* name, bool shown) {
    // The flag also picks the character: the girl's meter is built with true and the boy's with
    // false, and BuildHairGiftMeter receives the inverse. Both meters occupy the same place, so
    // showing one means hiding the other.
    GameObject* meter = Node(panel, name, At({0.5f, 0.44f}, {0, 0}, {360, 130}));
    BuildHairGiftMeter(*meter, !shown);
    meter->SetActive(shown);
    return meter;
}

// A sound the panel plays each time it is shown.
void PlayWhenShown(GameObject& panel, const std::string& clip) {
    auto* sound = panel.AddComponent<engine::AudioSource>();
    sound->SetClip(SharedClip(clip));
    // Both callers pass a panel that Screen has already hidden, so this is set before the panel
    // first appears.
    sound->playOnAwake = true;
}

}  // namespace

void BuildOutcomeSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    GameObject& canvas = context.canvas;
    // Where a screen has two buttons, retry takes the upper place and next the lower; a single
    // button takes the lower one.
    const Layout lower = At({0.5f, 0.26f}, {0, 0}, {300, 90});
    const Layout upper = At({0.5f, 0.37f}, {0, 0}, {300, 90});
    const auto next = UiBindings::Call(&ui, &InGameUI::OnNextButtonpress);
    const auto retry = UiBindings::Call(&ui, &InGameUI::OnRetryButtonpress);

    GameObject* win = Screen(canvas, "levelwinPanel", "YOU WIN!", Colors::gold);
    ui.WincoinText = Reward(*win, "WincoinText");
    ui.girl_hairFillingPanel = HairMeter(*win, "girl_hairFillingPanel", true);
    ui.boy_hairFillingPanel = HairMeter(*win, "boy_hairFillingPanel", false);
    ButtonWidget(*win, "OnNextButtonpress", lower, Colors::green, "NEXT", next, 34);
    ui.levelwinPanel = win;

    GameObject* fail = Screen(canvas, "levelFailPanel", "YOU LOST", Colors::red);
    ui.FailcoinText = Reward(*fail, "FailcoinText");
    ButtonWidget(*fail, "OnRetryButtonpress", upper, Colors::blue, "RETRY", retry, 34);
    ButtonWidget(*fail, "OnNextButtonpress", lower, Colors::green, "NEXT", next, 34);
    PlayWhenShown(*fail, "losesting");
    ui.levelFailPanel = fail;

    // This screen offers retry only and has no reward row, so no coin text is stored for it.
    GameObject* fall = Screen(canvas, "levelRunFailPanel", "OOPS!", Colors::red);
    ButtonWidget(*fall, "OnRetryButtonpress", lower, Colors::blue, "RETRY", retry, 34);
    PlayWhenShown(*fall, "losesting");
    ui.levelRunFailPanel = fall;

    // The dress gift after a won fight-only level; its content comes with the gift screen.
    ui.bonusItemUnlockPanel = Screen(canvas, "bonusItemUnlockPanel", "NEW DRESS!", Colors::pink);
    ui.boy_bonusItemUnlockPanel = Screen(canvas, "boy_bonusItemUnlockPanel", "NEW OUTFIT!", Colors::blue);
}
