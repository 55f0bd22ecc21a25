/*
 * A runner's entry swaps the panes, starts the slow motion and plays the sound, and does so again
 * on each later entry.
 */
#include "game/run/glass.h"

#include "engine/core/Time.h"
#include "game/shell/LevelLinks.h"

void glass::OnTriggerEnter(engine::Collider& other) {
    if (!level::IsRunner(other)) return;
    BreakGlass();
    StartRoutine(SlowMotion());
    if (glassbreak) glassbreak->Play();
}

void glass::BreakGlass() {
    engine::GameObject* panes = glassObj.get();
    if (!panes) return;
    for (std::size_t i = 0; i < panes->childCount(); ++i) {
        engine::GameObject* pane = panes->child(i);
        // The shattered model is child 2, so a pane with fewer than three children is left as it
        // is.
        if (!pane || pane->childCount() < 3) continue;
        pane->child(0)->SetActive(false);
        pane->child(2)->SetActive(true);
    }
}

engine::Routine glass::SlowMotion() {
    co_await engine::Wait(0.5f);
    engine::Time::SetTimeScale(0.2f);
    co_await engine::Wait(0.2f);  // a whole second of real time
    engine::Time::SetTimeScale(1.0f);
}
