#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace engine {

void TriggerTracker::Touch(Handle a, Handle b) {
    std::uint64_t ka = KeyOf(a), kb = KeyOf(b);
    if (ka == kb) return;
    if (kb < ka) {
        std::swap(ka, kb);
        std::swap(a, b);
    }
    current_.push_back({ka, kb, a, b});
}

void TriggerTracker::EndStep(std::vector<Event>& events) {
    events.clear();
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    // Both lists are sorted: one merge walk finds what began, what goes on and what ended.
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current_.size() && current_[i] < previous_[j])) {
            events.push_back({Phase::Enter, current_[i].low, current_[i].high});
            ++i;
        } else if (i == current_.size() || previous_[j] < current_[i]) {
            events.push_back({Phase::Exit, previous_[j].low, previous_[j].high});
            ++j;
        } else {
            events.push_back({Phase::Stay, current_[i].low, current_[i].high});
            ++i;
            ++j;
        }
    }
    previous_.swap(current_);
    current_.clear();
}

void TriggerTracker::Forget(Handle collider) {
    const std::uint64_t key = KeyOf(collider);
    auto involves = [key](const Pair& p) { return p.lowKey == key || p.highKey == key; };
    std::erase_if(previous_, involves);
    std::erase_if(current_, involves);
}

void TriggerTracker::Clear() {
    previous_.clear();
    current_.clear();
}

}  // namespace engine
