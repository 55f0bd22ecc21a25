#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AudioManager;
class Walking_Player;

// A burger on the track: fattens the runner once and shrinks away. Its first child holds one
// model per item kind; the show window switches the current one on and off.
class Burger : public engine::Component {
public:
    float increamentValue = 0.0f;
    int itemNo = 0;
    // Item shared by every burger while the random choice holds; the next-level step clears
    // isRandom so the next level draws again.
    static inline int randomItemNo = 0;
    static inline bool isRandom = false;

private:
    engine::Ref<Walking_Player> wP;
    bool isEnd = false;
    engine::Ref<AudioManager> aM;

public:
    bool changeParent = false;
    engine::Ref<engine::GameObject> rotatingPlatform;
    bool isTutorial = false;
    engine::Ref<engine::Animator> tutAnim;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void EnableObj();
    void DisableObj();
    void ChangingParent();
};
