#include "game/run/threadmill.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

void threadmill::Update() { MoveMill(); }

void threadmill::MoveMill() {
    // One offset shared by all belts and advanced per belt, so later belts run a step ahead.
    for (const auto& belt : mesh) {
        emV.x -= engine::Time::deltaTime() * scrollSpeed;
        if (!belt) continue;
        if (auto material = belt->material()) {
            material->SetTextureOffset("_EmissionMap", emV);
            material->SetTextureOffset("_BaseMap", emV);
        }
    }
}

void threadmill::OnTriggerEnter(engine::Collider& other) {
    if (!level::IsRunner(other)) return;
    LevelInterface* ui = level::Interface();
    if (ui && ui->healthShowSlider) reduceVal = ui->healthShowSlider->value();
}

void threadmill::OnTriggerStay(engine::Collider& other) {
    if (!level::IsRunner(other)) return;
    if (!player) player = level::Runner();
    Walking_Player* runner = player.get();
    if (!runner) return;
    reduceVal -= 15.0f * engine::Time::deltaTime();
    runner->BendThreadMillDecreament(reduceVal);
    if (!entry) Mount(*runner);
}

void threadmill::Mount(Walking_Player& runner) {
    entry = true;
    if (runner.anim) runner.anim->SetSpeed(2.0f);
    if (runner.SF) {
        playerSpeed = runner.SF->followSpeed;
        runner.SF->followSpeed = 3.0f;
    }
    level::PlaySound("threadmill");
    level::PlaySound("threadmill1");
}

void threadmill::OnTriggerExit(engine::Collider& other) {
    // Only the runner ends its visit: a burst wall piece tumbling off the belt must not restore
    // the speed mid-belt (the next step would then keep the belt's 3 as the speed to restore).
    if (!entry || !level::IsRunner(other)) return;
    entry = false;
    if (Walking_Player* runner = player.get()) {
        if (runner->anim) runner->anim->SetSpeed(1.0f);
        if (runner->SF) runner->SF->followSpeed = playerSpeed;
    }
    level::PauseSound("threadmill");
}
