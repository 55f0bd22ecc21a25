/*
 * Prepares a level at scene start and then serves shakes and camera switches on request. Start
 * links the interface first, because the pickup steps are worked out from its level number and
 * stored health, and then divides a total body size among the children of each container. The
 * impulse sources are looked up on the camera objects once, so the shakes need no search of their
 * own.
 */
#include "game/run/Gamemanager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Screen.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/FightHandoff.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {
constexpr int kTargetFrameRate = 60;
// Up to this level the burgers together are worth three times the stored health, then two.
constexpr int kLastEasyLevel = 10;
const glm::vec3 kShakeVelocity{0.0f, 1.0f, 0.0f};

void Generate(const engine::Ref<engine::ImpulseSource>& source) {
    if (source) source->GenerateImpulse(kShakeVelocity);
}

engine::Ref<engine::ImpulseSource> ImpulseOn(const engine::Ref<engine::GameObject>& camera) {
    return camera ? camera->GetComponent<engine::ImpulseSource>() : nullptr;
}
}  // namespace

void Gamemanager::Awake() { Instance = this; }

void Gamemanager::Start() {
    UI = level::Interface();
    const FightHandoff* fighter = FightHandoff::Current();
    const bool bonusFight = fighter && fighter->IsBonusFight();
    // A bonus fight leaves the containers unsearched and both pickup steps as they were.
    if (!bonusFight) {
        burgerParnet = engine::FindObject("BurgerParent");
        cucumberParnet = engine::FindObject("CucumberParent");
        AddBurgerValues();
        AddCuccumberValues();
    }
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Screen::SetTargetFrameRate(kTargetFrameRate);

    Charactermanager* characters = Charactermanager::Instance.get();
    if (characters && characters->isMale && UI) {
        if (auto* finalSound = GetComponent<engine::AudioSource>()) finalSound->SetClip(UI->finalSounds);
    }
    SetCI();

    NewAudience = engine::FindObject("New Audience");
    if (NewAudience) NewAudience->SetActive(false);
}

void Gamemanager::Shake(bool isPlayer) { Generate(isPlayer ? cI : cI1); }

void Gamemanager::FinalShake() {
    if (FinalCam) FinalCam->SetActive(true);
    Generate(cI2);
    Generate(cI2);
}

void Gamemanager::FinalShake_Enemy() {
    if (FinalCam_Enemy) FinalCam_Enemy->SetActive(true);
    Generate(cI2);
    Generate(cI2);
}

void Gamemanager::ChangeCamera(bool isPlayer) {
    if (enemyCam) enemyCam->SetActive(!isPlayer);
}

void Gamemanager::SetCI() {
    // ImpulseOn gives null for an unlinked camera and Generate skips null, so a level may leave
    // out any of the three.
    cI = ImpulseOn(playerCam);
    cI1 = ImpulseOn(enemyCam);
    cI2 = ImpulseOn(FinalCam_Enemy);
}

float Gamemanager::StepFor(float total, int count) { return count > 0 ? total / static_cast<float>(count) : 0.0f; }

float Gamemanager::BurgerShareFor(int levelNumber) { return levelNumber <= kLastEasyLevel ? 3.0f : 2.0f; }

void Gamemanager::AddBurgerValues() {
    if (!burgerParnet || !UI) return;
    const int count = static_cast<int>(burgerParnet->childCount());
    // With stored health 100 and 20 children, level 10 gives 3 x 100 / 20 = 15 a burger and level
    // 11 gives 2 x 100 / 20 = 10. Every direct child counts in the division, even one without a
    // Burger, whose share then goes to nobody.
    Burgervalue = StepFor(BurgerShareFor(UI->levelPrefNo) * static_cast<float>(UI->playerPrefHealth), count);
    for (std::size_t i = 0; i < burgerParnet->childCount(); ++i) {
        if (auto* burger = burgerParnet->child(i)->GetComponent<Burger>()) burger->increamentValue = Burgervalue;
    }
}

void Gamemanager::AddCuccumberValues() {
    if (!cucumberParnet || !UI) return;
    const int count = static_cast<int>(cucumberParnet->childCount());
    // The cucumbers share the stored health just once: 100 over 8 children is 12.5 each.
    cucumbervalue = StepFor(static_cast<float>(UI->playerPrefHealth), count);
    for (std::size_t i = 0; i < cucumberParnet->childCount(); ++i) {
        if (auto* cucumber = cucumberParnet->child(i)->GetComponent<Cucumber>())
            cucumber->increamentValue = cucumbervalue;
    }
}
