#include <string>

#include "content/models/UiIcons.h"
#include "content/models/UiSprites.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "engine/anim/Animator.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

// The versus row sits under the progress strip, counted from the top of the screen.
constexpr float kVersusY = -196.0f;
constexpr float kBarOffset = 99.0f;  // bar centres either side of "VS"
constexpr int kBonusRewards = 3;

struct HealthBars {
    engine::Slider* main = nullptr;
    engine::Slider* dummy = nullptr;
    engine::Text* number = nullptr;
};

// A health bar pair: the trailing bar behind, the main bar over it, the number on top.
HealthBars BuildBars(GameObject& hud, const std::string& side, const char* dummyName, float x, glm::vec4 color) {
    GameObject* holder = Node(hud, side + "Bars", At({0.5f, 1.0f}, {x, kVersusY}, {150, 28}));
    HealthBars bars;
    bars.dummy = Bar(*holder, dummyName, Fill(), {1.0f, 1.0f, 1.0f, 0.5f}, 100.0f, 100.0f);
    bars.main = Bar(*holder, side + "_slider", Fill(), color, 100.0f, 100.0f);
    bars.number = Label(*holder, side + "_health", Fill(), "100", {20, Colors::white});
    return bars;
}

// The versus header shown when the fight begins: both portraits and the opponent's name.
void BuildVersus(GameObject& canvas, InGameUI& ui) {
    GameObject* versus = Node(canvas, "videoUI", At({0.5f, 1.0f}, {0, kVersusY}, {540, 80}));
    Box(*versus, "back", At({0.5f, 0.5f}, {0, 0}, {520, 84}), {0.1f, 0.08f, 0.2f, 0.45f}, false, 30);
    ui.playerHeader = Picture(*versus, "playerHeader", At({0.0f, 0.5f}, {48, 0}, {70, 70}), Colors::white);
    ui.enemyrHeader =
        Picture(*versus, "enemyrHeader", At({1.0f, 0.5f}, {-48, 0}, {70, 70}), Colors::white, UiIcons::Crate());
    ui.enemyrHeader_rawImage =
        &Picture(*versus, "enemyrHeader_rawImage", At({1.0f, 0.5f}, {-48, 0}, {70, 70}), Colors::white,
                 UiSprites::Face("opponent", {240, 200, 170, 255}, UiSprites::Expression::Worried))
             ->gameObject();
    Label(*versus, "vs", At({0.5f, 0.5f}, {0, 0}, {44, 36}), "VS", {26, Colors::gold});
    ui.CharNam = Label(*versus, "CharNam", At({0.5f, 0.5f}, {kBarOffset, -28}, {150, 22}), "", {16, Colors::white});
    ui.videoUI = versus;
    versus->SetActive(false);
}

void BuildBubble(GameObject& hud, InGameUI& ui) {
    GameObject* bubble = Node(hud, "smile", At({0.5f, 0.5f}, {0, 60}, {140, 140}));
    Picture(*bubble, "reaction", Fill(), Colors::white);
    Label(*bubble, "perfect", At({0.5f, 0.0f}, {0, -26}, {240, 44}), "PERFECT!", {36, Colors::gold})
        ->gameObject()
        .SetActive(false);
    bubble->SetActive(false);
    ui.smile = bubble;
}

void BuildBonusRewards(GameObject& hud, InGameUI& ui) {
    GameObject* row = Node(hud, "bonusChoices", At({0.5f, 1.0f}, {0, -276}, {200, 50}));
    for (int i = 0; i < kBonusRewards; ++i) {
        GameObject* reward = &Picture(*row, "choice (" + std::to_string(i) + ")",
                                      At({0.5f, 0.5f}, {(static_cast<float>(i) - 1.0f) * 60.0f, 0}, {46, 46}),
                                      Colors::white, UiIcons::Coin())
                                  ->gameObject();
        reward->SetActive(false);
        ui.bonusChoice.push_back(reward);
    }
}

}  // namespace

void BuildFightSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    BuildVersus(context.canvas, ui);
    // The run's health display makes room for the versus row.
    if (ui.healthShowSlider)
        if (GameObject* display = ui.healthShowSlider->gameObject().parent()) HideWhile(*display, {ui.videoUI});

    // Shown by the fight introduction once the opening shots are over.
    GameObject* hud = Node(context.canvas, "fightHud", Fill());
    const HealthBars player = BuildBars(*hud, "player", "dummyPlayerSlider", -kBarOffset, Colors::green);
    const HealthBars enemy = BuildBars(*hud, "enemy", "dummyEnemySlider", kBarOffset, Colors::red);
    ui.player_slider = player.main;
    ui.dummyPlayerSlider = player.dummy;
    ui.player_health = player.number;
    ui.enemy_slider = enemy.main;
    ui.dummyEnemySlider = enemy.dummy;
    ui.enemy_health = enemy.number;
    BuildBubble(*hud, ui);
    BuildBonusRewards(*hud, ui);
    GameObject* help = Box(*hud, "help", At({0.5f, 0.0f}, {0, 150}, {460, 70}), {0.1f, 0.08f, 0.2f, 0.65f}, false, 26);
    Label(*help, "Text", At({0.5f, 0.5f}, {0, 0}, {440, 64}), "TAP WHEN THE ARROW IS IN THE GREEN!",
          {22, Colors::white});
    ui.help = help;
    hud->SetActive(false);
    ui.ToTurnOn = {hud};

    GameObject* shout =
        &Label(context.canvas, "ShakeText", At({0.5f, 0.0f}, {0, 270}, {400, 100}), "FIGHT!", {76, Colors::gold})
             ->gameObject();
    shout->AddComponent<engine::Animator>();
    shout->SetActive(false);
    ui.ShakeText = shout;
}
