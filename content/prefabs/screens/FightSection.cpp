#include <string>
#include <vector>

#include "content/models/CharacterModels.h"
#include "content/models/UiIcons.h"
#include "content/models/UiSprites.h"
#include "content/prefabs/screens/InterfaceSections.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PopInAndHide.h"
#include "engine/camera/PortraitCamera.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/ui/InGameUI.h"

using engine::GameObject;
using namespace WidgetBuilder;

namespace {

// The versus row sits under the progress strip, counted from the top of the screen.
constexpr float kVersusY = -196.0f;
constexpr float kBarOffset = 99.0f;  // bar centres either side of "VS"
constexpr int kBonusRewards = 3;
const glm::vec4 kShoutRim{0.45f, 0.12f, 0.05f, 1.0f};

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

struct PortraitParts {
    GameObject* frame = nullptr;
    engine::Image* under = nullptr;  // shown until the live picture is first drawn over it
};

// A fighter's portrait: a frame in its side's colour holding the live picture of its model (the
// first of `models` shown), drawn by a portrait camera while the header shows, over the picture
// `underName` that stands in until then.
PortraitParts Portrait(GameObject& parent, const std::string& name, float x, glm::vec4 ring,
                       const std::vector<GameObject*>& models, const std::string& underName, engine::Sprite under) {
    const glm::vec2 anchor{x < 0.0f ? 1.0f : 0.0f, 0.5f};
    PortraitParts parts;
    parts.frame = Box(parent, name, At(anchor, {x, 0}, {74, 74}), ring, false, 18);
    const Layout inside = At({0.5f, 0.5f}, {0, 0}, {64, 64});
    parts.under = Picture(*parts.frame, underName, inside, Colors::white, std::move(under));
    GameObject* picture = Node(*parts.frame, "livePortrait", inside);
    auto* camera = picture->AddComponent<engine::PortraitCamera>();
    for (GameObject* model : models)
        if (model) camera->subjects.emplace_back(model);
    camera->background = glm::mix(ring, Colors::white, 0.55f);
    camera->headJoint = CharacterModels::headJoint;
    engine::Sprite live;
    live.render = camera->target;
    AddImage(*picture, Colors::white, false, live);
    return parts;
}

std::vector<GameObject*> Models(engine::Animator* girl, engine::Animator* boy) {
    return {girl ? &girl->gameObject() : nullptr, boy ? &boy->gameObject() : nullptr};
}

// The versus header shown when the fight begins. Each side sits where its fighter stands as the
// fight camera sees it: the opponent on the left, the player on the right.
void BuildVersus(GameObject& canvas, InGameUI& ui, const InterfaceLinks& links) {
    GameObject* versus = Node(canvas, "videoUI", At({0.5f, 1.0f}, {0, kVersusY}, {540, 80}));
    Box(*versus, "back", At({0.5f, 0.5f}, {0, 0}, {520, 84}), {0.1f, 0.08f, 0.2f, 0.45f}, false, 30);

    const Player* fighter = links.fighter ? links.fighter->GetComponent<Player>() : nullptr;
    const Enemy* opponent = links.opponent ? links.opponent->GetComponent<Enemy>() : nullptr;
    // The stored hair icon (the player's header) stands in for her picture.
    ui.playerHeader =
        Portrait(*versus, "playerPortrait", -48, Colors::green,
                 fighter ? Models(fighter->femaleplayer.get(), fighter->malePlayer.get()) : std::vector<GameObject*>{},
                 "playerHeader", {})
            .under;
    ui.enemyrHeader =
        Picture(*versus, "enemyrHeader", At({0.0f, 0.5f}, {48, 0}, {70, 70}), Colors::white, UiIcons::Crate());
    ui.enemyrHeader_rawImage =
        Portrait(
            *versus, "enemyrHeader_rawImage", 48, Colors::red,
            opponent ? Models(opponent->femaleplayer.get(), opponent->malePlayer.get()) : std::vector<GameObject*>{},
            "face", UiSprites::Face("opponent", {240, 200, 170, 255}, UiSprites::Expression::Worried))
            .frame;

    Label(*versus, "vs", At({0.5f, 0.5f}, {0, 0}, {44, 36}), "VS", {26, Colors::gold});
    ui.CharNam = Label(*versus, "CharNam", At({0.5f, 0.5f}, {-kBarOffset, -28}, {150, 22}), "", {16, Colors::white});
    Label(*versus, "you", At({0.5f, 0.5f}, {kBarOffset, -28}, {150, 22}), "YOU", {16, Colors::white});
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
    BuildVersus(context.canvas, ui, context.links);
    // The run's health display makes room for the versus row.
    if (ui.healthShowSlider)
        if (GameObject* display = ui.healthShowSlider->gameObject().parent()) HideWhile(*display, {ui.videoUI});

    // Shown by the fight introduction once the opening shots are over.
    GameObject* hud = Node(context.canvas, "fightHud", Fill());
    const HealthBars player = BuildBars(*hud, "player", "dummyPlayerSlider", kBarOffset, Colors::green);
    const HealthBars enemy = BuildBars(*hud, "enemy", "dummyEnemySlider", -kBarOffset, Colors::red);
    ui.player_slider = player.main;
    ui.dummyPlayerSlider = player.dummy;
    ui.player_health = player.number;
    ui.enemy_slider = enemy.main;
    ui.dummyEnemySlider = enemy.dummy;
    ui.enemy_health = enemy.number;
    BuildBubble(*hud, ui);
    BuildBonusRewards(*hud, ui);
    GameObject* help = Box(*hud, "help", At({0.5f, 0.0f}, {0, 110}, {460, 70}), {0.1f, 0.08f, 0.2f, 0.65f}, false, 26);
    InputWords(*Label(*help, "Text", At({0.5f, 0.5f}, {0, 0}, {440, 64}), "TAP WHEN THE ARROW IS IN THE GREEN!",
                      {22, Colors::white}),
               "PRESS SPACE WHEN THE ARROW IS IN THE GREEN!", "PRESS A WHEN THE ARROW IS IN THE GREEN!");
    ui.help = help;
    hud->SetActive(false);
    ui.ToTurnOn = {hud};

    // A short shout over the ring: it pops in, holds a moment and fades, clear of the fighters.
    GameObject* shout = &Label(context.canvas, "ShakeText", At({0.5f, 0.5f}, {0, 120}, {440, 120}), "FIGHT!",
                               {92, Colors::gold, engine::TextAnchor::MiddleCenter, kShoutRim})
                             ->gameObject();
    shout->AddComponent<engine::Animator>();
    auto* pop = shout->AddComponent<engine::PopInAndHide>();
    pop->popSeconds = 0.35f;
    pop->startScale = 0.2f;
    pop->showSeconds = 0.9f;
    pop->fadeSeconds = 0.3f;
    shout->SetActive(false);
    ui.ShakeText = shout;
}
