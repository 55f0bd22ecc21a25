#include "game/fight/BarMeter.h"

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Random.h"
#include "engine/core/SceneAccess.h"
#include "engine/ui/NumberText.h"
#include "game/fight/BarMeterZone.h"
#include "game/fight/FightLinks.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {

// Camera switches during the fight ease over this long.
constexpr float kFightBlendSeconds = 0.7f;
// The enemy's health bar drops with (boy) or just after (girl) the enemy's hit reaction.
constexpr float kGirlBarDropDelay = 1.3f;
constexpr float kBoyBarDropDelay = 0.7f;

// The driver on the object tagged "MainCamera", or the scene's only driver.
engine::CameraBrain* MainCameraDriver() {
    for (engine::CameraBrain* brain : engine::FindObjectsOfType<engine::CameraBrain>(true))
        if (brain->gameObject().tag == "MainCamera") return brain;
    return engine::FindObjectOfType<engine::CameraBrain>(true);
}

// A random entry; an empty list gives an empty sprite, so the stop still hides the bar.
engine::Sprite PickSprite(const std::vector<engine::Sprite>& sprites) {
    if (sprites.empty()) return {};
    return sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace

void BarMeter::Awake() {
    if (!instance) instance = this;
}

void BarMeter::Start() {
    UI = level::Interface();
    playerInstance = level::Fighter();
    if (UI) barvalue = static_cast<float>(UI->barValue);
    if (engine::CameraBrain* brain = MainCameraDriver()) brain->defaultBlendTime = kFightBlendSeconds;
    pos1 = gameObject().child(0);
    if (UI) Stopaudio = UI->gameObject().GetComponent<engine::AudioSource>();
}

void BarMeter::OnEnable() {
    if (!playerInstance) playerInstance = level::Fighter();
    if (playerInstance && playerInstance->isBonus) playerInstance->isReadyToTap = false;
    if (audio) audio->SetEnabled(true);
    // After the fight has ended the bar's parts stay hidden.
    if (const Gamemanager* manager = level::Manager(); manager && manager->isGameOver) return;
    engine::GameObject& bar = gameObject();
    for (std::size_t i = 0; i < bar.childCount(); ++i) bar.child(i)->SetActive(true);
}

void BarMeter::Update() {
    if (!pos1) return;
    pos = pos1->transform.localPosition().x;
    const BarMeterZone zone = BarMeterZone::Find(pos, barvalue);
    // Outside every zone the number keeps its last value.
    if (zone.inside() && barMetertext) barMetertext->text = engine::FloatText(zone.shown);
}

void BarMeter::stopBar() {
    Player* player = playerInstance.get();
    if (!player) player = level::Fighter();
    if (!player || player->isReadyToTap || !player->isplayerTurn) return;
    // Before Start has run the arrow is still child 0.
    engine::GameObject* arrow = pos1 ? pos1.get() : gameObject().child(0);
    if (arrow) ArrowPosition(arrow->transform.localPosition().x);
    if (audio) audio->SetEnabled(false);
    if (Stopaudio) Stopaudio->Play();
    stop = true;
    player->isReadyToTap = true;
}

void BarMeter::ArrowPosition(float x) {
    const BarMeterZone zone = BarMeterZone::Find(x, barvalue);
    if (!zone.inside()) return;
    awesomeText(zone.blow);
    engine::Sprite sprite;
    if (const LevelInterface* ui = UI.get())
        sprite = PickSprite(zone.smiley == BarMeterZone::Smiley::Sad ? ui->sadSmile : ui->happySmile);
    smile(sprite, zone.perfect);
}

void BarMeter::awesomeText(float i) {
    if (UI) UI->ReducedEHealth -= i;
    if (barMetertext) barMetertext->text = engine::FloatText(i);
    if (anim) anim->Stop();
    StartRoutine(EnemyHealth(i));
}

void BarMeter::smile(const engine::Sprite& sprite, bool perfect) {
    if (UI) UI->ActiveCuttingEmoji(sprite, perfect);
}

engine::Routine BarMeter::EnemyHealth(float i) {
    const bool girl = !UI || UI->genderPref == 0;
    co_await engine::Wait(girl ? kGirlBarDropDelay : kBoyBarDropDelay);
    if (UI) UI->EnemyHealthDecreament(i);
}
