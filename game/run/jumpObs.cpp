/*
 * Sends the runner up once per pad, with isJumped as the guard. A big jump is handed to the
 * runner's JumpMethod and dims the directional light, which comes back when the first tween
 * completes. A bounce is done here on the runner's body, and the runner's inBounceChain flag
 * carries the chain's state from one pad to the next.
 */
#include "game/run/jumpObs.h"

#include <glm/vec3.hpp>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/run/RunLinks.h"
#include "game/run/UIEffects.h"
#include "game/run/Walking_Player.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

void jumpObs::Start() { anim = GetComponent<engine::Animator>(); }

void jumpObs::OnTriggerEnter(engine::Collider& other) {
    if (isJumped || !level::IsRunner(other)) return;
    Walking_Player* runner = level::RunnerOf(other);
    // Leaving here keeps isJumped false, so the pad can still fire later.
    if (!runner) return;
    if (Type == action::BigJump)
        BigJump(*runner);
    else
        Bounce(*runner);
}

void jumpObs::BigJump(Walking_Player& runner) {
    isJumped = true;
    runner.JumpMethod(anim.get());
    level::PlaySound("bigjump");
    level::PlaySound("ilikeit");
    if (runner.extraCam) runner.extraCam->SetActive(true);
    DimLight();
}

void jumpObs::DimLight() {
    engine::GameObject* sun = engine::FindObject("Directional Light");
    engine::Light* light = sun ? sun->GetComponent<engine::Light>() : nullptr;
    if (!light) return;
    // Kept for ReverseLight, which runs only after the light has gone down to 0.5 over 2 seconds.
    dir = light;
    engine::Ref<jumpObs> self(this);
    engine::Tweens::Intensity(*light, 0.5f, 2.0f).OnComplete([self] {
        if (jumpObs* pad = self.get()) pad->ReverseLight();
    });
}

void jumpObs::ReverseLight() {
    if (dir) engine::Tweens::Intensity(*dir, 1.0f, 0.5f);
}

void jumpObs::Bounce(Walking_Player& runner) {
    runner.stopmovementcontrol = true;
    runner.StartMovement();
    // Set before the isJump test below, so a first pad already counts as inside the chain and does
    // not hand control back at the next landing.
    if (isStart) runner.inBounceChain = true;
    if (isEnd) {
        engine::Time::SetTimeScale(1.0f);
        runner.inBounceChain = false;
    }
    // The runner's landing check gives control back at the next ground contact. A chain entered
    // past its first pad (a long jump landing inside it) may never reach its last pad, and its
    // landing's delayed stop would leave the runner standing without control for ever.
    if (isEnd || !runner.inBounceChain) runner.isJump = true;
    isJumped = true;
    if (anim) anim->SetEnabled(true);
    if (runner.rb) {
        // Clears the falling speed so that each bounce starts alike: with jumpForce 7, a body of
        // mass 1 leaves at 7 units a second however fast it came down.
        runner.rb->SetVelocity(glm::vec3(0.0f));
        runner.rb->AddForce(glm::vec3(0.0f, jumpForce, 0.0f), engine::ForceMode::Impulse);
    }
    if (isStart) engine::Time::SetTimeScale(1.2f);
    if (runner.anim) runner.anim->SetTrigger("rotate");
    engine::Log::Info("Bounce!");
    level::PlaySound("smalljump");
    LevelInterface* ui = level::Interface();
    if (ui && ui->uiFx) ui->uiFx->SmallJump();
}
