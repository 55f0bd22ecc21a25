// The runner's body: its health value, the display that shows it, the fat shape and the jiggles.
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/log/Log.h"
#include "engine/ui/NumberText.h"
#include "game/run/BigJumpRules.h"
#include "game/run/RunnerBody.h"
#include "game/run/Walking_Player.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {

constexpr float kDefaultStoredHealth = 100.0f;  // "playerhealth" before any upgrade
constexpr float kDisplaySeconds = 0.5f;
constexpr float kJiggleSeconds = 1.0f;
constexpr float kDeflateSeconds = 0.8f;
constexpr float kShopJiggleDrop = 20.0f;
constexpr float kUpgradeRestValue = 20.0f;
constexpr float kFlyWobbleRise = 60.0f;
constexpr float kFlyWobbleSeconds = 0.03f;
constexpr int kFlyWobblePlays = 4;

// Tweens `slider` back to its current value from `from`, with the elastic spring.
void Jiggle(engine::Slider& slider, float from) {
    // The target is the value read at this moment, so callers set the slider first and jiggle
    // afterwards.
    engine::Tweens::SliderValue(slider, slider.value(), kJiggleSeconds).SetFrom(from).SetEase(engine::Ease::OutElastic);
}

}  // namespace

float Walking_Player::bodyValue() const { return slider ? slider->value() : 0.0f; }

// The fallback to level::Interface() covers calls made before Start has filled UI.
float Walking_Player::StoredHealth() const {
    const LevelInterface* ui = UI ? UI.get() : level::Interface();
    return ui ? static_cast<float>(ui->playerPrefHealth) : kDefaultStoredHealth;
}

void Walking_Player::SetupBody() {
    SetRampValue();
    const float stored = StoredHealth();
    if (slider) slider->SetMaxValue(stored);
    if (UI && UI->healthShowSlider) UI->healthShowSlider->SetMaxValue(stored);
    // The upgrade effects are the ones the scene wired on the runner itself.
}

// With a stored health of 150, of which 50 is extra, the scale becomes 100 and the divisor 150.
// Call it again when either stored number changes, since both results are kept in fields.
void Walking_Player::SetRampValue() {
    const LevelInterface* ui = UI ? UI.get() : level::Interface();
    const float stored = StoredHealth();
    const float extra = ui ? static_cast<float>(ui->playerPrefExtraHealth) : 0.0f;
    MaxRemapValue = stored - extra;
    remapHealth = stored;
}

void Walking_Player::CollectBlend() {
    if (!meshRenderer) return;
    const Charactermanager* characters = cM ? cM.get() : Charactermanager::Instance.get();
    const bool boy = characters && characters->isMale;
    // The result is written back, so each frame's ShapeScale starts from the previous frame's
    // result until SetRampValue sets the field anew.
    MaxRemapValue = RunnerBody::ShapeScale(MaxRemapValue, boy);
    meshRenderer->SetBlendShapeWeight(0, RunnerBody::ShapeWeight(bodyValue(), remapHealth, MaxRemapValue, boy));
}

// The display, the slider and the jiggle start get the unclamped sum; only the health value is
// capped. With 100 stored, 90 plus 20 sends 110 to them and keeps 100.
void Walking_Player::BendIncreament(float value) {
    const float stored = StoredHealth();
    const float next = playersliderValue + value;
    if (UI && UI->healthShowSlider) engine::Tweens::SliderValue(*UI->healthShowSlider, next, kDisplaySeconds);
    playersliderValue = next;
    if (slider) slider->SetValue(next);
    if (playersliderValue >= stored) playersliderValue = stored;
    if (slider) Jiggle(*slider, RunnerBody::GrowJiggleStart(next, stored));
}

void Walking_Player::BendDecreament(float value) {
    const float stored = StoredHealth();
    const float next = playersliderValue - value;
    if (UI && UI->healthShowSlider) engine::Tweens::SliderValue(*UI->healthShowSlider, next, kDisplaySeconds);
    playersliderValue = next;
    if (slider) slider->SetValue(next);
    if (playersliderValue <= 0.0f) playersliderValue = 0.0f;
    if (!slider) return;
    // The slider already holds the reduced value here. From 50, a step of 20 leaves 30, more than
    // the step, so it jiggles; from 30 it leaves 10, so the slider runs down to 0 while
    // playersliderValue keeps 10.
    if (slider->value() > value) {
        Jiggle(*slider, RunnerBody::ShrinkJiggleStart(next, stored));
    } else {
        // No more body than the step just taken: the runner deflates completely.
        engine::Tweens::SliderValue(*slider, 0.0f, kDeflateSeconds).SetEase(engine::Ease::OutElastic);
    }
}

// Here value is the level to end at, not an amount to take off. playersliderValue takes it at
// once, while both sliders glide there over the jump's duration.
void Walking_Player::BendJumpDecreament(float value, bool high) {
    const float duration = high ? BigJumpRules::longJumpSeconds : BigJumpRules::shortJumpSeconds;
    if (UI && UI->healthShowSlider) engine::Tweens::SliderValue(*UI->healthShowSlider, value, duration);
    if (slider) engine::Tweens::SliderValue(*slider, value, duration).SetEase(engine::Ease::Linear);
    // Unclamped: a jump can leave the health value below zero.
    playersliderValue = value;
    // Descent gets the same duration as the slider tweens, so the two stay in step; change them
    // together.
    StartRoutine(Descent(duration));
}

// Despite its name, reduceVal is the new body value, set at once without a tween. Zero or less is
// ignored, so this call cannot empty the body.
void Walking_Player::BendThreadMillDecreament(float reduceVal) {
    engine::Log::Info("StartVal is : " + engine::FloatText(reduceVal));
    if (reduceVal <= 0.0f) return;
    engine::Log::Info("reducedVal is : " + engine::FloatText(reduceVal));
    if (UI && UI->healthShowSlider) UI->healthShowSlider->SetValue(reduceVal);
    if (slider) slider->SetValue(reduceVal);
    playersliderValue = reduceVal;
}

// A value of 60 springs from 40 back to 60 over one second, then the slider drops to the rest
// value of 20. The health value is not touched.
void Walking_Player::ShopButtShake(float value) {
    if (!slider) return;
    slider->SetValue(value);
    // The callback holds its own handle to the slider, so it does not reach through the runner a
    // second later.
    engine::Ref<engine::Slider> body = slider;
    engine::Tweens::SliderValue(*slider, value, kJiggleSeconds)
        .SetFrom(value - kShopJiggleDrop)
        .SetEase(engine::Ease::OutElastic)
        .OnComplete([body] {
            if (body) body->SetValue(kUpgradeRestValue);
        });
}

void Walking_Player::FlyButtShake() {
    if (!slider) return;
    const float top = slider->value() + kFlyWobbleRise;
    // The maximum is raised first so that the wobble's top lies within the slider's range: a value
    // of 40 needs 100. Four yoyo plays go up, down, up, down, so the slider ends where it began
    // after 0.12 s.
    slider->SetMaxValue(top);
    engine::Tweens::SliderValue(*slider, top, kFlyWobbleSeconds).SetLoops(kFlyWobblePlays, engine::LoopType::Yoyo);
}
