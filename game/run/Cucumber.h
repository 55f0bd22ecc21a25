#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AudioManager;
class Walking_Player;

// A cucumber on the track: thins the runner once and shrinks away. A wall of cucumbers (isWall)
// thins four times as much and stays where it is.
class Cucumber : public engine::Component {
public:
    float increamentValue = 0.0f;
    int itemNo = 0;
    // Shared by every cucumber while the random choice holds; cleared by the next-level step.
    static inline int ThinrandomItemNo = 0;
    static inline bool isThinRandom = false;

private:
    engine::Ref<Walking_Player> wP;
    bool isEnd = false;
    engine::Ref<AudioManager> aM;

public:
    bool isWall = false;
    bool changeParent = false;
    engine::Ref<engine::GameObject> rotatingPlatform;
    // Opposite sense to the burger's: the hint plays while this is clear.
    bool isTutorial = false;
    engine::Ref<engine::Animator> tutAnim;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void EnableObj();
    void DisableObj();
    void ChangingParent();
};
