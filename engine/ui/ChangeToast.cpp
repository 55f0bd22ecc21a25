/*
 * Polls a text every frame; when it differs from the last one seen, it starts a countdown that
 * keeps a canvas enabled until the time runs out.
 */
#include "engine/ui/ChangeToast.h"

#include "engine/core/Time.h"

namespace engine {

void ChangeToast::Start() {
    // What holds when the screen opens is no news.
    if (state) last_ = state();
    Show(false);
}

void ChangeToast::Update() {
    if (state) {
        std::string now = state();
        if (now != last_) {
            last_ = std::move(now);
            if (line) line->text = last_;
            // A change to an empty text ends the notice at once.
            left_ = last_.empty() ? 0.0f : seconds;
        }
    }
    if (left_ > 0.0f) left_ -= Time::unscaledDeltaTime();
    Show(left_ > 0.0f);
}

void ChangeToast::Show(bool show) {
    if (Canvas* canvas = shown.get(); canvas && canvas->enabled() != show) canvas->SetEnabled(show);
}

}  // namespace engine
