/*
 * Turns the first runner entering a track box into one manoeuvre, chosen by mode and carried out
 * by the runner's own methods. The runner may become known late, so both Start and OnTriggerEnter
 * look it up and then call LinkLens, which needs it. After the action, Update copies the animated
 * slider into the linked lens each frame.
 */
#include "game/run/action.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"
#include "game/shell/LevelLinks.h"

void action::Start() {
    // The track is built before the runner, so the level scene cannot wire these up front.
    if (!player) player = level::Runner();
    LinkLens();
}

void action::LinkLens() {
    if (!cV && changeFOV && player && player->extraCam) cV = player->extraCam->GetComponent<engine::VirtualCamera>();
}

void action::OnTriggerEnter(engine::Collider& other) {
    if (isDone || !level::IsRunner(other)) return;
    if (!player) player = level::RunnerOf(other);
    // At scene start the runner may not be known yet; the lens is linked once it arrives.
    LinkLens();
    DoAction();
}

void action::DoAction() {
    if (isDone) return;
    // Set before the switch, so the box is spent even when no runner is known.
    isDone = true;
    Walking_Player* runner = player.get();
    switch (mode) {
        case Method::smalljump:
            if (runner) runner->StartRoutine(runner->SmallJump(upForce, delay));
            level::PlaySound("smalljump");
            Invoke(&action::ActiveAnim, 0.2f);
            break;
        case Method::pole:
            if (runner) Pole(*runner);
            break;
        case Method::ExitPole:
            if (runner) runner->ExitPole();
            break;
    }
    startAction = true;
}

void action::Pole(Walking_Player& runner) {
    if (runner.extraCam) runner.extraCam->SetActive(true);
    runner.PoleMethod(maxSpeed);
    level::PlaySound("pole");
    level::PlaySound("polewow");
    // The widening starts after 1.5 s and reaches 70 at 3.5 s; Update carries it to the lens.
    if (changeFOV && fovSlider) engine::Tweens::SliderValue(*fovSlider, 70.0f, 2.0f).SetDelay(1.5f);
}

void action::ActiveAnim() {
    if (jumpAnim) jumpAnim->SetEnabled(true);
}

void action::Update() {
    if (!startAction || !changeFOV) return;
    if (cV && fovSlider) cV->lens.fieldOfView = fovSlider->value();
}
