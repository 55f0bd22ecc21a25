#include <string>

#include "content/models/UiIcons.h"
#include "content/models/UiSprites.h"
#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/screens/GiftSection.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "content/prefabs/screens/UiBindings.h"
#include "engine/anim/CountUpText.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/HideWhileShown.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

const glm::vec4 kCard{0.16f, 0.11f, 0.3f, 1.0f};

// A hidden full-screen panel that blocks the pointer, with a card and its title. Everything on
// it is placed from the screen's centre, so it stays together on any window.
GameObject* Screen(GameObject& canvas, const char* name, const char* title, glm::vec4 titleColor) {
    GameObject* panel = Panel(canvas, name, Fill(), Colors::dim, true);
    Box(*panel, "card", At({0.5f, 0.5f}, {0, 10}, {470, 580}), kCard, false, 36);
    Label(*panel, "title", At({0.5f, 0.5f}, {0, 215}, {440, 80}), title, {56, titleColor});
    panel->SetActive(false);
    return panel;
}

engine::Text* Reward(GameObject& panel, const char* name) {
    GameObject* row = Box(panel, "reward", At({0.5f, 0.5f}, {0, 90}, {260, 76}), {0, 0, 0, 0.3f}, false, 38);
    Picture(*row, "coinIcon", At({0.0f, 0.5f}, {42, 0}, {58, 58}), Colors::white, UiIcons::Coin());
    return Label(*row, name, At({0.5f, 0.5f}, {30, 0}, {170, 64}), "0", {46, Colors::gold});
}

// The balance in the top corner, where the hidden header showed it, counting from the balance
// before the outcome's reward to the balance after it.
void BalanceCountUp(GameObject& panel) {
    GameObject* chip = Box(panel, "balance", At({1.0f, 1.0f}, {-88, -50}, {150, 52}), Colors::dark, false, 26);
    Picture(*chip, "coinIcon", At({0.0f, 0.5f}, {26, 0}, {42, 42}), Colors::white, UiIcons::Coin());
    auto* count = chip->AddComponent<engine::CountUpText>();
    count->text = Label(*chip, "balanceText", At({0.5f, 0.5f}, {18, 0}, {100, 44}), "0", {26, Colors::white});
    count->range = [] {
        const InGameUI* ui = InGameUI::instance.get();
        if (!ui) return std::pair<int, int>{0, 0};
        return std::pair<int, int>{ui->rewardCount.before, ui->rewardCount.after};
    };
}

// A hair gift meter on the win screen (its content is the hair gift's); the shop shows the one
// of the current character.
GameObject* HairMeter(GameObject& panel, const char* name, bool shown) {
    GameObject* meter = Node(panel, name, At({0.5f, 0.5f}, {0, -50}, {360, 130}));
    BuildHairGiftMeter(*meter, !shown);
    meter->SetActive(shown);
    return meter;
}

// A sound the panel plays each time it is shown.
void PlayWhenShown(GameObject& panel, const std::string& clip) {
    auto* sound = panel.AddComponent<engine::AudioSource>();
    sound->SetClip(SharedClip(clip));
    sound->playOnAwake = true;
}

}  // namespace

void BuildOutcomeSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    GameObject& canvas = context.canvas;
    const Layout lower = At({0.5f, 0.5f}, {0, -220}, {300, 86});
    const Layout upper = At({0.5f, 0.5f}, {0, -120}, {300, 86});
    const auto next = UiBindings::Call(&ui, &InGameUI::OnNextButtonpress);
    const auto retry = UiBindings::Call(&ui, &InGameUI::OnRetryButtonpress);

    GameObject* win = Screen(canvas, "levelwinPanel", "YOU WIN!", Colors::gold);
    ui.WincoinText = Reward(*win, "WincoinText");
    ui.girl_hairFillingPanel = HairMeter(*win, "girl_hairFillingPanel", true);
    ui.boy_hairFillingPanel = HairMeter(*win, "boy_hairFillingPanel", false);
    ButtonWidget(*win, "OnNextButtonpress", lower, Colors::green, "NEXT", next, 34);
    BalanceCountUp(*win);
    ui.levelwinPanel = win;

    GameObject* fail = Screen(canvas, "levelFailPanel", "YOU LOST", Colors::red);
    ui.FailcoinText = Reward(*fail, "FailcoinText");
    // Where to go from a loss, in the card's otherwise empty middle.
    Label(*fail, "advice", At({0.5f, 0.5f}, {0, -5}, {420, 70}), "UPGRADE HEALTH AND STRENGTH\nTO HIT HARDER NEXT TIME",
          {22, {0.9f, 0.88f, 1.0f, 1.0f}});
    ButtonWidget(*fail, "OnRetryButtonpress", upper, Colors::blue, "RETRY", retry, 34);
    ButtonWidget(*fail, "OnNextButtonpress", lower, Colors::green, "NEXT", next, 34);
    BalanceCountUp(*fail);
    PlayWhenShown(*fail, "losesting");
    ui.levelFailPanel = fail;

    GameObject* fall = Screen(canvas, "levelRunFailPanel", "OOPS!", Colors::red);
    Label(*fall, "message", At({0.5f, 0.5f}, {0, 110}, {420, 40}), "YOU FELL OFF THE TRACK", {24, Colors::white});
    // A worried face fills the card between the message and the button.
    Picture(*fall, "face", At({0.5f, 0.5f}, {0, -20}, {150, 150}), Colors::white,
            UiSprites::Face("fallFace", {255, 200, 90, 255}, UiSprites::Expression::Worried));
    ButtonWidget(*fall, "OnRetryButtonpress", lower, Colors::blue, "RETRY", retry, 34);
    PlayWhenShown(*fall, "losesting");
    ui.levelRunFailPanel = fall;

    // The dress gift after a won fight-only level; its content comes with the gift screen.
    ui.bonusItemUnlockPanel = Screen(canvas, "bonusItemUnlockPanel", "NEW DRESS!", Colors::pink);
    ui.boy_bonusItemUnlockPanel = Screen(canvas, "boy_bonusItemUnlockPanel", "NEW OUTFIT!", Colors::blue);

    // The fight's bars, shout and header give way to every outcome screen.
    const std::vector<engine::Ref<GameObject>> covers = {win, fail, fall, ui.bonusItemUnlockPanel,
                                                         ui.boy_bonusItemUnlockPanel};
    for (const engine::Ref<GameObject>& fightPart : ui.ToTurnOn)
        if (fightPart) HideWhile(*fightPart, covers);
    if (ui.ShakeText) HideWhile(*ui.ShakeText, covers);
    if (ui.videoUI) HideWhile(*ui.videoUI, covers);
    if (ui.gamePlayPanel) HideWhile(*ui.gamePlayPanel, covers);
    // The timing bar's number shows only in a fight, never over its outcome.
    if (GameObject* number =
            context.links.fighter ? context.resolve.Object(*context.links.fighter, SectionLinks::barNumber) : nullptr) {
        HideWhile(*number, covers);
        if (ui.videoUI) number->GetComponent<engine::HideWhileShown>()->needs.push_back(ui.videoUI);
        // The character hint of a bonus fight's start screen never sits on the live bar.
        if (GameObject* hint = context.canvas.Find("startScreen/characterHint")) HideWhile(*hint, {number});
    }
}
