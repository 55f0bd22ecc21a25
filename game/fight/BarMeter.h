#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class LevelInterface;
class Player;

// The fight's timing bar: child 0 of its object is the arrow, swept across the bar by `anim`.
// The number above the bar shows the blow a stop would deal where the arrow is now; the
// player's tap stops the arrow, deals that blow to the enemy's health number at once and lets
// the enemy's health bar follow a moment later.
class BarMeter : public engine::Component {
public:
    static inline engine::Ref<BarMeter> instance;

    engine::Ref<engine::ClipPlayer> anim;    // the arrow's sweep
    engine::Ref<engine::Text> barMetertext;  // the number above the bar
    engine::Ref<engine::AudioSource> audio;  // sweep sound, enabled while the arrow moves
    // The player's strength, a whole number.
    float barvalue = 0.0f;
    bool stop = false;
    engine::Ref<engine::GameObject> pos1;        // the arrow, child 0 of the bar
    float pos = 0.0f;                            // the arrow's local x, refreshed each frame
    engine::Ref<engine::AudioSource> Stopaudio;  // on the interface's object, plays at the stop
    engine::Ref<LevelInterface> UI;
    engine::Ref<Player> playerInstance;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The tap's stop; ignored while a blow exchange runs or when it is not the player's turn.
    void stopBar();
    // Deals the blow of the zone `x` falls in; nothing outside every zone.
    void ArrowPosition(float x);
    // Deals blow `i`: the enemy's health number drops now, its bar after EnemyHealth's wait.
    void awesomeText(float i);
    void smile(const engine::Sprite& sprite, bool perfect);
    engine::Routine EnemyHealth(float i);
};
