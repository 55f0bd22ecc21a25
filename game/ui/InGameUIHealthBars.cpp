// The fight's health bars, their numbers and the body shapes that follow them.
#include "engine/anim/Tweens.h"
#include "engine/core/Input.h"
#include "game/fight/Enemy.h"
#include "game/fight/FightHealth.h"
#include "game/fight/FightLinks.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/ui/HealthText.h"
#include "game/ui/InGameUI.h"

namespace {
// Each side of the fight has a main bar and a dummy bar. The load methods fill both, and a blow
// works out its target from the main bar and sends both towards it. The blend methods read the
// bars back, the number from the dummy one and a shape that follows a bar from the main one, so
// they must keep being called while the bars move. LoadPlayerHealth also starts the fight and its
// timed opening.
constexpr float kDummyBarSeconds = 1.0f;
constexpr float kFinalBlowSeconds = 1.0f;
constexpr float kPlayerBlowSeconds = 2.0f;
constexpr float kEnemyBlowSeconds = 1.0f;

void FillBar(engine::Slider* bar, float total) {
    if (!bar) return;
    // The range is set first so the value stays inside it: going from 100 to 130, the bar must
    // already reach 130 when the value arrives.
    bar->SetMaxValue(total);
    bar->SetValue(total);
}

// Both bars head for the same target; the main one springs, the dummy one glides.
void DropBars(engine::Slider* mainBar, engine::Slider* dummyBar, float target, float mainSeconds) {
    if (dummyBar) engine::Tweens::SliderValue(*dummyBar, target, kDummyBarSeconds);
    if (mainBar)
        engine::Tweens::SliderValue(*mainBar, target, mainSeconds)
            .SetEase(engine::Ease::OutElastic)
            .SetLoops(1, engine::LoopType::Yoyo);
}
}  // namespace

void InGameUI::LoadEnemyHealth() {
    if (!enemyInstance) return;
    const bool bonusFight = PlayerInstance && PlayerInstance->isBonus;
    // On bonus fights the breakable object keeps the health it was given.
    if (!bonusFight) enemyInstance->enemy_total_health = enemyHealth;
    // Read back from the enemy rather than from enemyHealth, so a bonus fight fills the bars to
    // the object's own health.
    const auto total = static_cast<float>(enemyInstance->enemy_total_health);
    FillBar(enemy_slider.get(), total);
    FillBar(dummyEnemySlider.get(), total);
}

void InGameUI::LoadPlayerHealth() {
    if (player) player->SetActive(true);

    // The runner hands its health to the fighter singleton before calling us, possibly before
    // our own scene start has taken the link.
    Player* fighter = PlayerInstance ? PlayerInstance.get() : level::Fighter();
    if (fighter) {
        FillBar(player_slider.get(), fighter->player_total_health);
        FillBar(dummyPlayerSlider.get(), fighter->player_total_health);
    }
    if (healthShowSlider) ReducedPHealth = healthShowSlider->value();

    if (gM) gM->startFighting = true;
    if (videoUI) videoUI->SetActive(true);
    if (startCam) startCam->SetActive(true);
    StartRoutine(Video());
}

// Counted from the start of the routine, the start camera goes off at 1.5 s, ShakeText appears at
// 2.5 s and the ToTurnOn objects at 3.6 s.
engine::Routine InGameUI::Video() {
    co_await engine::Wait(1.5f);
    if (startCam) startCam->SetActive(false);
    co_await engine::Wait(1.0f);
    if (ShakeText) ShakeText->SetActive(true);
    co_await engine::Wait(1.1f);
    for (auto& object : ToTurnOn)
        if (object) object->SetActive(true);
}

void InGameUI::PlayerHealthDecreament(float value) {
    if (!player_slider) return;
    const float current = player_slider->value();
    // With the bar at 40, a value of 30 gives the two-second spring, while 40 or more gives the
    // one-second one.
    const float mainSeconds = value < current ? kPlayerBlowSeconds : kFinalBlowSeconds;
    DropBars(player_slider.get(), dummyPlayerSlider.get(), FightHealth::AfterBlow(current, value), mainSeconds);
    StartRoutine(spotLight());
}

void InGameUI::EnemyHealthDecreament(float value) {
    if (!enemy_slider) return;
    const float current = enemy_slider->value();
    DropBars(enemy_slider.get(), dummyEnemySlider.get(), FightHealth::AfterBlow(current, value), kEnemyBlowSeconds);
    StartRoutine(spotLight());
}

engine::Routine InGameUI::spotLight() {
    if (!gM || !gM->starBlast) co_return;
    gM->starBlast->SetActive(true);
    co_await engine::Wait(1.0f);
    // Tested again because the level can be unloaded during the wait, after which a Ref to its
    // objects reads as unset.
    if (gM && gM->starBlast) gM->starBlast->SetActive(false);
}

void InGameUI::EnemyBlendFunction() {
    if (enemy_slider && enemyInstance && enemyInstance->blendshape && enemyHealth != 0) {
        enemyInstance->blendshape->SetBlendShapeWeight(
            0, FightHealth::EnemyShapeWeight(enemyMaxRemapValue, enemy_slider->value(), enemyHealth, BoyActive()));
    }
    if (enemy_health && dummyEnemySlider) enemy_health->text = HealthText(dummyEnemySlider->value());
}

void InGameUI::PlayerBlendFunction() {
    // The dummy bar glides, so the number does not swing with the main bar's elastic overshoot.
    if (player_health && dummyPlayerSlider) player_health->text = HealthText(dummyPlayerSlider->value());

    FightHealth::FighterShape shape;
    shape.shapeMaximum = playerMaxRemapValue;
    shape.boy = BoyActive();
    shape.bonusFight = PlayerInstance && PlayerInstance->isBonus;
    // Outside bonus fights the weight needs both bars; without them the body keeps its shape.
    const bool haveWeight = shape.bonusFight || (player_slider && healthShowSlider);
    // A bonus fight leaves bar and runDisplay at their defaults and sets the weight without either
    // slider.
    if (!shape.bonusFight && haveWeight) {
        shape.bar = player_slider->value();
        shape.runDisplay = healthShowSlider->value();
    }
    if (haveWeight && PlayerInstance && PlayerInstance->blendshape)
        PlayerInstance->blendshape->SetBlendShapeWeight(0, FightHealth::FighterShapeWeight(shape));

    // GetMouseButtonDown is true only in the frame of the press, so the help closes only if this
    // method runs in that frame.
    if (engine::Input::GetMouseButtonDown(0) && help && help->activeSelf()) help->SetActive(false);
}
