#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class Walking_Player;

// How far the runner has come towards the finish line, as a filling bar. Shown only while the
// run is live (after the start, before the finish); levels without a finish line never show it.
class RunProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::GameObject> marker;  // slides along the bar with the runner
    engine::Ref<engine::GameObject> finish;  // the finish line; none on levels without one

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The share of the way from `startZ` to `finishZ` at `z`, within 0 to 1.
    static float Progress(float startZ, float finishZ, float z);

private:
    void Show(bool shown);

    engine::Ref<Walking_Player> runner_;
    float startZ_ = 0.0f;
    float finishZ_ = 0.0f;
    bool hasFinish_ = false;
};

// The bar's widgets under `panel`, wired to a RunProgressBar that ends at `finish` (none: never shown).
void BuildRunProgress(engine::GameObject& panel, engine::GameObject* finish);
