#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Walking_Player;

// What a burger and a cucumber on the track have in common: the item model the family shows this
// level, the show window's switching of it, the delayed move onto a rotating platform and the
// one-time take when the runner walks in. The families say what the take does to the runner.
class TrackPickup : public engine::Component {
public:
    float increamentValue = 0.0f;
    int itemNo = 0;
    bool changeParent = false;
    engine::Ref<engine::GameObject> rotatingPlatform;
    bool isTutorial = false;
    engine::Ref<engine::Animator> tutAnim;

    void OnTriggerEnter(engine::Collider& other) final;

    void EnableObj();
    void DisableObj();
    void ChangingParent();

protected:
    // The family's scene start: its shared item choice, then the platform move a second later.
    void StartPickup(bool& isRandom, int& randomItemNo);
    // Runs once, on the runner's first touch; `runner` is the interface's runner (may be null).
    virtual void Take(Walking_Player* runner) = 0;
    // The taken look: the outfit's collect effect (fattening or thinning) and the shrink-away.
    void CollectAndShrink(Walking_Player* runner, bool fattens);
    // The pickup hint's "burger" trigger; a scene without the hint's controller just skips it.
    void PlayHint();

private:
    bool isEnd = false;
};
