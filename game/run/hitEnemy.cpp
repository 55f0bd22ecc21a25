/*
 * The runner's touch triggers the hit animation and halts the track follower for 0.3 s before it
 * resumes.
 */
#include "game/run/hitEnemy.h"

#include "game/shell/LevelLinks.h"

void hitEnemy::OnTriggerEnter(engine::Collider& other) {
    if (!level::IsRunner(other)) return;
    StartRoutine(Flinch());
}

engine::Routine hitEnemy::Flinch() {
    if (anim) anim->SetTrigger("hit");
    if (sF) sF->follow = false;
    co_await engine::Wait(0.3f);
    if (sF) sF->follow = true;
}
