#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class AnimatorLogKind : std::uint8_t {
    Bool,  // value 0 or 1
    Int,
    Float,
    Trigger,       // value 1
    ResetTrigger,  // value 0
    Enabled,       // the controller was switched on (1) or off (0), by itself or with its object
    Speed,
};

const char* AnimatorLogKindName(AnimatorLogKind kind);

struct AnimatorLogEntry {
    std::int64_t frame = 0;
    AnimatorLogKind kind = AnimatorLogKind::Bool;
    std::string name;  // parameter name; empty for Enabled and Speed
    float value = 0.0f;
    bool operator==(const AnimatorLogEntry&) const = default;
};

// The most recent changes made to one Animator, oldest first. Keeps at most `capacity` entries
// so a controller set every frame cannot grow without bound.
class AnimatorLog {
public:
    explicit AnimatorLog(std::size_t capacity = 256) : capacity_(capacity) {}

    void Add(AnimatorLogEntry entry);
    void Clear() { entries_.clear(); }
    void SetCapacity(std::size_t capacity);

    const std::deque<AnimatorLogEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    const AnimatorLogEntry& operator[](std::size_t i) const { return entries_[i]; }
    // Entries dropped because the log was full.
    std::size_t dropped() const { return dropped_; }
    // How many kept entries have this kind and name.
    int Count(AnimatorLogKind kind, std::string_view name = {}) const;
    // "frame 12: trigger walk = 1", one line per entry, for test failure messages.
    std::string ToString() const;

private:
    std::deque<AnimatorLogEntry> entries_;
    std::size_t capacity_;
    std::size_t dropped_ = 0;
};

}  // namespace engine
