// The fight's health bars, their numbers and the body shapes that follow them.
#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Input.h"
#include "engine/ui/NumberText.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/LevelLinks.h"
#include "game/ui/InGameUI.h"

namespace {
constexpr float kBoyShapeOffset = 35.0f;
// The boy's fat shape breaks beyond this weight.
constexpr float kBoyWeightCap = 70.0f;
// Below this bar value the boy's fighter shows no fat at all.
constexpr float kBoyFatThreshold = 65.0f;

constexpr float kDummyBarSeconds = 1.0f;
constexpr float kFinalBlowSeconds = 1.0f;
constexpr float kPlayerBlowSeconds = 2.0f;
constexpr float kEnemyBlowSeconds = 1.0f;

void FillBar(engine::Slider* bar, float total) {
    if (!bar) return;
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

// Damage at or beyond what is left empties the bar.
float TargetAfter(float current, float damage) { return damage < current ? current - damage : 0.0f; }
}  // namespace

void InGameUI::LoadEnemyHealth() {
    if (!enemyInstance) return;
    const bool bonusFight = PlayerInstance && PlayerInstance->isBonus;
    // On bonus fights the breakable object keeps the health it was given.
    if (!bonusFight) enemyInstance->enemy_total_health = enemyHealth;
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
    const float mainSeconds = value < current ? kPlayerBlowSeconds : kFinalBlowSeconds;
    DropBars(player_slider.get(), dummyPlayerSlider.get(), TargetAfter(current, value), mainSeconds);
    StartRoutine(spotLight());
}

void InGameUI::EnemyHealthDecreament(float value) {
    if (!enemy_slider) return;
    const float current = enemy_slider->value();
    DropBars(enemy_slider.get(), dummyEnemySlider.get(), TargetAfter(current, value), kEnemyBlowSeconds);
    StartRoutine(spotLight());
}

engine::Routine InGameUI::spotLight() {
    if (!gM || !gM->starBlast) co_return;
    gM->starBlast->SetActive(true);
    co_await engine::Wait(1.0f);
    if (gM && gM->starBlast) gM->starBlast->SetActive(false);
}

void InGameUI::EnemyBlendFunction() {
    if (enemy_slider && enemyInstance && enemyInstance->blendshape && enemyHealth != 0) {
        float weight = enemyMaxRemapValue * enemy_slider->value() / static_cast<float>(enemyHealth);
        if (BoyActive()) weight = std::min(weight, kBoyWeightCap);
        enemyInstance->blendshape->SetBlendShapeWeight(0, weight);
    }
    if (enemy_health && dummyEnemySlider) enemy_health->text = engine::FloatText(dummyEnemySlider->value());
}

void InGameUI::PlayerBlendFunction() {
    if (player_health && dummyPlayerSlider) player_health->text = engine::FloatText(dummyPlayerSlider->value());

    const float full = playerMaxRemapValue;
    const bool boy = BoyActive();
    const bool bonusFight = PlayerInstance && PlayerInstance->isBonus;
    float weight = 0.0f;
    bool haveWeight = true;
    if (bonusFight) {
        weight = boy ? std::min(full - kBoyShapeOffset, kBoyWeightCap) : full;
    } else if (player_slider && healthShowSlider) {
        const float bar = player_slider->value();
        const float display = healthShowSlider->value();
        const bool aboveFull = display > full;
        const float scaled = display != 0.0f ? full * bar / display : 0.0f;
        if (!boy)
            weight = aboveFull ? scaled : bar;
        else if (aboveFull)
            weight = std::min(scaled, kBoyWeightCap);
        else
            weight = bar >= kBoyFatThreshold ? std::min(bar - kBoyShapeOffset, kBoyWeightCap) : 0.0f;
    } else {
        haveWeight = false;
    }
    if (haveWeight && PlayerInstance && PlayerInstance->blendshape)
        PlayerInstance->blendshape->SetBlendShapeWeight(0, weight);

    if (engine::Input::GetMouseButtonDown(0) && help && help->activeSelf()) help->SetActive(false);
}
