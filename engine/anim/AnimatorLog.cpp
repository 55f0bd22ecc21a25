/*
 * Keeps a bounded history of animator changes, oldest at the front. New entries join at the back;
 * those pushed out by a full log or a smaller capacity leave from the front and add to one running
 * total. Count and ToString look only at the entries still kept, so a change that was pushed out
 * shows in neither.
 */
#include "engine/anim/AnimatorLog.h"

#include <algorithm>
#include <sstream>

namespace engine {

const char* AnimatorLogKindName(AnimatorLogKind kind) {
    switch (kind) {
        case AnimatorLogKind::Bool:
            return "bool";
        case AnimatorLogKind::Int:
            return "int";
        case AnimatorLogKind::Float:
            return "float";
        case AnimatorLogKind::Trigger:
            return "trigger";
        case AnimatorLogKind::ResetTrigger:
            return "reset trigger";
        case AnimatorLogKind::Enabled:
            return "enabled";
        case AnimatorLogKind::Speed:
            return "speed";
    }
    return "?";
}

void AnimatorLog::Add(AnimatorLogEntry entry) {
    // With no capacity the deque is empty and there is nothing to pop, so the new entry itself
    // counts as dropped.
    if (capacity_ == 0) {
        ++dropped_;
        return;
    }
    if (entries_.size() >= capacity_) {
        entries_.pop_front();
        ++dropped_;
    }
    entries_.push_back(std::move(entry));
}

void AnimatorLog::SetCapacity(std::size_t capacity) {
    capacity_ = capacity;
    while (entries_.size() > capacity_) {
        entries_.pop_front();
        ++dropped_;
    }
}

int AnimatorLog::Count(AnimatorLogKind kind, std::string_view name) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const AnimatorLogEntry& e) {
        // An empty name matches every entry of the kind.
        return e.kind == kind && (name.empty() || e.name == name);
    }));
}

std::string AnimatorLog::ToString() const {
    std::ostringstream out;
    for (const auto& e : entries_) {
        out << "frame " << e.frame << ": " << AnimatorLogKindName(e.kind);
        if (!e.name.empty()) out << ' ' << e.name;
        out << " = " << e.value << '\n';
    }
    return out.str();
}

}  // namespace engine
