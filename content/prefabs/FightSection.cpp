/*
 * Builds the fight's interface and stores the parts that change during play in InGameUI. The
 * versus header and the shout hang directly on the canvas, while bars, bubble, rewards and hint
 * sit under one fight node. The header, that node and the shout all start inactive, and so do some
 * children, which then need switching on separately.
 */
#include <string>

#include "content/models/UiSprites.h"
#include "content/prefabs/InterfaceSections.h"
#include "engine/ui/WidgetBuilder.h"
#include "engine/anim/Animator.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

constexpr float kBarsY = 0.845f;
constexpr int kBonusRewards = 3;

struct HealthBars {
    engine::Slider* main = nullptr;
    engine::Slider* dummy = nullptr;
    engine::Text* number = nullptr;
};

// A health bar pair: the trailing bar behind, the main bar over it, the number on top.
HealthBars BuildBars(GameObject& hud, const std::string& side, const char* dummyName, float x, glm::vec4 color) {
    GameObject* holder = Node(hud, side + "Bars", At({x, kBarsY}, {0, 0}, {190, 34}));
    HealthBars bars;
    // Both bars start at 100 out of 100, which the label's initial text has to match.
    bars.dummy = Bar(*holder, dummyName, Fill(), {1.0f, 1.0f, 1.0f, 0.5f}, 100.0f, 100.0f);
    bars.main = Bar(*holder, side + "_slider", Fill(), color, 100.0f, 100.0f);
    bars.number = Label(*holder, side + "_health", Fill(), "100", {24, Colors::white});
    return bars;
}

// The versus header shown when the fight begins: both portraits and the opponent's name.
void BuildVersus(GameObject& canvas, InGameUI& ui) {
    GameObject* versus = Node(canvas, "videoUI", Band(0.78f, 0.9f));
    ui.playerHeader = Picture(*versus, "playerHeader", At({0.0f, 0.5f}, {44, 0}, {72, 72}), Colors::white);
    // This picture and the next share the same anchor, offset and size. The later one lies on top,
    // so it has to be hidden for the crate to show.
    ui.enemyrHeader = Picture(*versus, "enemyrHeader", At({1.0f, 0.5f}, {-44, 0}, {72, 72}), Colors::white,
                              UiSprites::Disc("bonusCrate", {170, 112, 60, 255}));
    ui.enemyrHeader_rawImage = &Picture(*versus, "enemyrHeader_rawImage", At({1.0f, 0.5f}, {-44, 0}, {72, 72}),
                                        Colors::white, UiSprites::Face("opponent", {240, 200, 170, 255}, false))
                                    ->gameObject();
    Label(*versus, "vs", At({0.5f, 0.5f}, {0, 0}, {80, 50}), "VS", {34, Colors::gold});
    ui.CharNam = Label(*versus, "CharNam", At({0.7f, 0.0f}, {0, 6}, {200, 30}), "", {22, Colors::white});
    ui.videoUI = versus;
    versus->SetActive(false);
}

void BuildBubble(GameObject& hud, InGameUI& ui) {
    GameObject* bubble = Node(hud, "smile", At({0.5f, 0.5f}, {0, 0}, {150, 150}));
    Picture(*bubble, "reaction", Fill(), Colors::white);
    // Switched off on its own, so activating the bubble shows just the reaction until this label
    // is activated as well. Only the bubble is stored in ui.
    Label(*bubble, "perfect", At({0.5f, 0.0f}, {0, -24}, {220, 44}), "PERFECT!", {34, Colors::gold})
        ->gameObject()
        .SetActive(false);
    bubble->SetActive(false);
    ui.smile = bubble;
}

void BuildBonusRewards(GameObject& hud, InGameUI& ui) {
    GameObject* row = Node(hud, "bonusChoices", At({0.5f, 0.76f}, {0, 0}, {200, 50}));
    for (int i = 0; i < kBonusRewards; ++i) {
        // Subtracting 1 centres three rewards at x = -60, 0 and 60, leaving 16 between the 44 wide
        // pictures. Another count would need a different offset.
        GameObject* reward = &Picture(*row, "choice (" + std::to_string(i) + ")",
                                      At({0.5f, 0.5f}, {(static_cast<float>(i) - 1.0f) * 60.0f, 0}, {44, 44}),
                                      Colors::white, UiSprites::Disc("bonusReward", {250, 200, 50, 255}))
                                  ->gameObject();
        reward->SetActive(false);
        // Appended from left to right, so an index into bonusChoice matches the position in the
        // row. Building twice on the same ui would add three more entries.
        ui.bonusChoice.push_back(reward);
    }
}

}  // namespace

void BuildFightSection(InterfaceContext& context) {
    InGameUI& ui = context.ui;
    BuildVersus(context.canvas, ui);

    // Shown by the fight introduction once the opening shots are over.
    GameObject* hud = Node(context.canvas, "fightHud", Fill());
    const HealthBars player = BuildBars(*hud, "player", "dummyPlayerSlider", 0.3f, Colors::green);
    const HealthBars enemy = BuildBars(*hud, "enemy", "dummyEnemySlider", 0.7f, Colors::red);
    ui.player_slider = player.main;
    ui.dummyPlayerSlider = player.dummy;
    ui.player_health = player.number;
    ui.enemy_slider = enemy.main;
    ui.dummyEnemySlider = enemy.dummy;
    ui.enemy_health = enemy.number;
    BuildBubble(*hud, ui);
    BuildBonusRewards(*hud, ui);
    ui.help = &Label(*hud, "help", At({0.5f, 0.3f}, {0, 0}, {480, 80}), "TAP WHEN THE ARROW IS IN THE GREEN!",
                     {28, Colors::white})
                   ->gameObject();
    // Hidden once its children exist. Showing it later brings up the bars and the hint, while the
    // bubble and rewards keep their own inactive state.
    hud->SetActive(false);
    ui.ToTurnOn = {hud};

    // A child of the canvas and not of the fight node, so it can be shown while the bars are still
    // hidden.
    GameObject* shout =
        &Label(context.canvas, "ShakeText", At({0.5f, 0.18f}, {0, 0}, {400, 100}), "FIGHT!", {72, Colors::gold})
             ->gameObject();
    shout->AddComponent<engine::Animator>();
    shout->SetActive(false);
    ui.ShakeText = shout;
}
