/*
 * Turns the runner's z position into a share of the track and draws it as a fill and a sliding
 * marker. Start records both ends once; LateUpdate then decides each frame whether the bar shows
 * and where it stands.
 */
#include "game/run/RunProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/run/Walking_Player.h"

void RunProgressBar::Awake() {
    if (!gameObject().GetComponent<engine::Canvas>()) gameObject().AddComponent<engine::Canvas>();
    Show(false);
}

void RunProgressBar::Start() {
    runner_ = engine::FindObjectOfType<Walking_Player>(true);
    if (engine::GameObject* line = finish.get()) {
        finishZ_ = line->transform.position().z;
        hasFinish_ = true;
    }
    // The share is measured from where the runner stands now, so a later change of its starting
    // place would not be seen.
    if (runner_) startZ_ = runner_->transform().position().z;
}

// From 10 to 110, z 35 gives 25 / 100 = 0.25, and z 120 is held at 1. A finish at or behind the
// start gives 0, which also avoids a division by zero.
float RunProgressBar::Progress(float startZ, float finishZ, float z) {
    if (finishZ <= startZ) return 0.0f;
    return std::clamp((z - startZ) / (finishZ - startZ), 0.0f, 1.0f);
}

void RunProgressBar::LateUpdate() {
    Walking_Player* runner = runner_.get();
    const bool live = hasFinish_ && runner && runner->startRun && !runner->isFinished;
    Show(live);
    if (!live) return;
    const float share = Progress(startZ_, finishZ_, runner->transform().position().z);
    if (fill) fill->SetFillAmount(share);
    // Both anchors get the same x, so the marker moves without stretching: 0.25 on the 300 wide
    // holder is 75 from its left edge.
    if (marker)
        if (auto* rect = marker->GetComponent<engine::RectTransform>()) rect->anchorMin.x = rect->anchorMax.x = share;
}

void RunProgressBar::Show(bool shown) {
    // The canvas is switched, not the object, so this component stays active and can show the bar
    // again.
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>(); canvas && canvas->enabled() != shown)
        canvas->SetEnabled(shown);
}

void BuildRunProgress(engine::GameObject& panel, engine::GameObject* finish) {
    using namespace WidgetBuilder;
    engine::GameObject* holder = Node(panel, "runProgress", At({0.5f, 1.0f}, {0, -130}, {300, 16}));
    holder->AddComponent<engine::Canvas>();
    Box(*holder, "track", Fill(), {0.1f, 0.08f, 0.2f, 0.55f}, false, 8);
    engine::Image* fill = Picture(*holder, "fill", At({0.5f, 0.5f}, {0, 0}, {292, 10}), Colors::gold);
    fill->type = engine::Image::Type::Filled;
    fill->SetFillAmount(0.0f);
    engine::GameObject* marker = Box(*holder, "runner", At({0.0f, 0.5f}, {0, 0}, {22, 22}), Colors::pink, false, 11);
    Box(*holder, "finish", At({1.0f, 0.5f}, {10, 0}, {24, 24}), Colors::green, false, 12);
    auto* bar = holder->AddComponent<RunProgressBar>();
    bar->fill = fill;
    bar->marker = marker;
    // The finish must be linked before Start, which reads it only once.
    bar->finish = finish;
}
