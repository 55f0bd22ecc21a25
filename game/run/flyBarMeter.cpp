/*
 * Turns the power bar's reading into a knock-back. A tap or the timer set in Start begins Hit, and
 * isClicked lets only one of them through. Hit freezes the bar, has SetValue place the end point
 * and choose the arc height, then starts the flight after a short wait and switches the bar's
 * object off. SetValue works from the health shown, the stored health and the bonus step kept in
 * Prefs.
 */
#include "game/run/flyBarMeter.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/log/Log.h"
#include "engine/ui/NumberText.h"
#include "game/run/TrajectoryScript.h"
#include "game/run/Walking_Player.h"
#include "game/run/flyBarSwing.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"

using engine::Prefs;

namespace {
constexpr float kTopHit = 90.0f;
constexpr float kPoorHit = 30.0f;
constexpr float kHealthPerBonusStep = 150.0f;
constexpr int kBaseDistance = 7;
constexpr float kMaxDistance = 30.0f;
constexpr float kFireDelay = 0.15f;

// Arc height of the knock-back for a distance before the bar's power applies; a distance
// between 3 and 4 keeps the height as it was.
void SetArcHeight(float& distance, TrajectoryScript* flight) {
    // Stays at -1 when no branch matches, which the last line reads as "leave the height alone".
    float height = -1.0f;
    if (distance >= kMaxDistance) {
        distance = kMaxDistance;
        height = 3.0f;
    } else if (distance <= 3.0f) {
        height = 2.0f;
    } else if (distance >= 18.0f) {
        height = 9.0f;
    } else if (distance >= 14.0f) {
        height = 7.0f;
    } else if (distance >= 9.0f) {
        height = 6.0f;
    } else if (distance >= 4.0f) {
        height = 3.0f;
    }
    if (flight && height >= 0.0f) flight->trajectoryMaxHeight = height;
}
}  // namespace

void flyBarMeter::Start() {
    barAddValue = Prefs::GetInt(PrefKeys::barAddValue, 1);
    Invoke(&flyBarMeter::AutoClick, autoClickDelay);
}

float flyBarMeter::BarNow() const { return barSlider ? barSlider->value() : 0.0f; }

void flyBarMeter::Update() {
    if (barValue) barValue->text = std::to_string(static_cast<int>(BarNow())) + "%";
    if (engine::Input::GetMouseButtonDown(0) && !stopBar && !isClicked) {
        isClicked = true;
        StartRoutine(Hit());
    }
}

void flyBarMeter::AutoClick() {
    if (isClicked) return;
    isClicked = true;
    isAuto = true;
    StartRoutine(Hit());
}

engine::Routine flyBarMeter::Hit() {
    // Read before the swing is stopped; the bounds count as hits, so exactly 90 is a top hit and
    // exactly 30 a poor one.
    const float value = BarNow();
    if (value >= kTopHit) {
        if (maxLevel) maxLevel->SetActive(true);
        if (niceAudio) niceAudio->SetEnabled(true);
    } else if (value <= kPoorHit) {
        if (badAudio) badAudio->SetEnabled(true);
    }
    LevelInterface* ui = level::Interface();
    if (ui && ui->walkingPlayer) ui->walkingPlayer->FlyButtShake();
    stopBar = true;
    if (anim) anim->SetEnabled(false);
    SetValue(isAuto);
    // Hides the bar at once, while its object stays active until the flight has been started
    // below.
    transform().SetLocalScale(glm::vec3(0.0f));

    co_await engine::Wait(kFireDelay);
    if (tS) tS->FinalHit();
    gameObject().SetActive(false);
}

void flyBarMeter::SetValue(bool Auto) {
    LevelInterface* ui = level::Interface();
    const int storedHealth = ui ? ui->playerPrefHealth : 0;
    totalhealth = static_cast<float>(storedHealth);
    // At most one step is gained per hit, and the next one costs more: step 1 needs 150 stored
    // health, step 2 needs 300.
    if (static_cast<float>(storedHealth) >= static_cast<float>(barAddValue) * kHealthPerBonusStep) {
        ++barAddValue;
        Prefs::SetInt(PrefKeys::barAddValue, barAddValue);
    }
    const float shown = ui && ui->healthShowSlider ? ui->healthShowSlider->value() : 0.0f;
    // Without a stored health there is no share to take: the enemy is knocked nowhere.
    percent = totalhealth > 0.0f ? shown / totalhealth : 0.0f;
    // With 300 stored, 150 shown and the step just raised from 1 to 2, this gives 0.5 * (2 + 7) =
    // 4.5.
    zVal = percent * static_cast<float>(barAddValue + kBaseDistance);
    // Has to run before the power scales the distance: 4.5 picks height 3, and a tap at 80 then
    // shortens the throw to 3.6 without lowering the arc.
    SetArcHeight(zVal, flyTS.get());

    const float power = Auto ? autoPower : BarNow();
    zVal = zVal * power / 100.0f;
    if (endPoint) {
        glm::vec3 local = endPoint->transform.localPosition();
        local.z = std::abs(zVal);
        endPoint->transform.SetLocalPosition(local);
    }
    engine::Log::Info("zVal is: " + engine::FloatText(zVal));
}
