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
    const Pair pair{ka, kb, a, b};
    std::uint32_t index = kNotKnown;
    const std::size_t turn = order_.size();
    if (turn < lastOrder_.size() && lastOrder_[turn] < known_.size() && known_[lastOrder_[turn]] == pair) {
        index = lastOrder_[turn];
    } else if (const auto at = std::lower_bound(known_.begin(), known_.end(), pair);
               at != known_.end() && *at == pair) {
        index = static_cast<std::uint32_t>(at - known_.begin());
    }
    order_.push_back(index);
    if (index == kNotKnown) {
        fresh_.push_back(pair);
        return;
    }
    Pair& known = known_[index];
    if (known.seenStep != step_) {
        known.seenStep = step_;
        ++knownSeen_;
    }
}

void TriggerTracker::EndStep(std::vector<Event>& events) {
    events.clear();
    if (fresh_.empty() && knownSeen_ == known_.size()) {
        // The same pairs as before: all stay, the set is unchanged.
        for (const Pair& p : known_) events.push_back({Phase::Stay, p.low, p.high});
    } else {
        std::sort(fresh_.begin(), fresh_.end());
        fresh_.erase(std::unique(fresh_.begin(), fresh_.end()), fresh_.end());
        // Both lists are sorted and share no pair: one merge walk finds what began, what goes on
        // (a known pair touched this step) and what ended (a known pair not touched).
        merged_.clear();
        std::size_t i = 0, j = 0;
        while (i < known_.size() || j < fresh_.size()) {
            if (i == known_.size() || (j < fresh_.size() && fresh_[j] < known_[i])) {
                events.push_back({Phase::Enter, fresh_[j].low, fresh_[j].high});
                merged_.push_back(fresh_[j++]);
            } else if (known_[i].seenStep == step_) {
                events.push_back({Phase::Stay, known_[i].low, known_[i].high});
                merged_.push_back(known_[i++]);
            } else {
                events.push_back({Phase::Exit, known_[i].low, known_[i].high});
                ++i;
            }
        }
        known_.swap(merged_);
        fresh_.clear();
        order_.clear();  // its indices point into the old set
    }
    lastOrder_.swap(order_);
    order_.clear();
    knownSeen_ = 0;
    if (++step_ == 0) step_ = 1;  // zero marks a pair no step has touched yet
}

void TriggerTracker::Forget(Handle collider) {
    const std::uint64_t key = KeyOf(collider);
    auto involves = [key](const Pair& p) { return p.lowKey == key || p.highKey == key; };
    std::erase_if(known_, [&](const Pair& p) {
        if (!involves(p)) return false;
        if (p.seenStep == step_) --knownSeen_;
        return true;
    });
    std::erase_if(fresh_, involves);
    // Indices after an erased pair moved: the next touches search.
    lastOrder_.clear();
    std::fill(order_.begin(), order_.end(), kNotKnown);
}

void TriggerTracker::Clear() {
    known_.clear();
    fresh_.clear();
    lastOrder_.clear();
    order_.clear();
    knownSeen_ = 0;
}

}  // namespace engine
