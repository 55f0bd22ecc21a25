#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class TrajectoryScript;
class flyBarSwing;

// The fly bonus level's power bar: swings until a tap (or its own timer) stops it, then sets the
// knock-back distance and arc height from the runner's health and the bar's power, and starts
// the attack flight.
class flyBarMeter : public engine::Component {
public:
    static constexpr float autoClickDelay = 0.7f;
    static constexpr float autoPower = 10.0f;

    engine::Ref<engine::Text> barValue;
    engine::Ref<engine::Slider> barSlider;
    engine::Ref<flyBarSwing> anim;
    engine::Ref<TrajectoryScript> tS;
    engine::Ref<engine::GameObject> maxLevel;
    int barAddValue = 1;
    engine::Ref<engine::GameObject> endPoint;
    engine::Ref<TrajectoryScript> flyTS;
    engine::Ref<engine::AudioSource> niceAudio;
    engine::Ref<engine::AudioSource> badAudio;

    void Start() override;
    void Update() override;

    void AutoClick();
    engine::Routine Hit();
    void SetValue(bool Auto);

    // Working state, read by tests.
    float distance() const { return zVal; }
    bool stopped() const { return stopBar; }

private:
    float BarNow() const;

    bool stopBar = false;
    float totalhealth = 0.0f;
    float zVal = 0.0f;
    bool isClicked = false;
    bool isAuto = false;
    float percent = 0.0f;
};
