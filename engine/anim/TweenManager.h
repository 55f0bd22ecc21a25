#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenTarget.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Object;

// Runs every tween once per frame, after routines and delayed calls, in scaled game time (so the
// time scale stretches tweens). Tweens are updated in creation order, so when several animate one
// property the newest one's value is what stays. Completion callbacks run after all updates.
//
// Tweens live in one flat vector kept in creation order; handles reach them through a slot
// table, so a frame costs one pass over plain records and allocates nothing.
class TweenManager : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Tweens;

    TweenManager();
    ~TweenManager() override;

    // The current engine's manager (created on first use); nullptr when no engine runs.
    static TweenManager* Current();

    void AfterRoutines(float deltaTime) override;

    // Starts a tween of a built-in property towards `end` (x for floats, xyz for vectors, a
    // quaternion as x, y, z, w). The start value is read when the tween starts.
    Tween Start(const TweenTarget& target, const glm::vec4& end, float duration);
    // Starts a tween of any float, read and written through `get` and `set`.
    Tween StartFloat(Object& owner, std::function<float()> get, std::function<void(float)> set, float end,
                     float duration);

    // Tweens neither finished nor killed, including those waiting for their delay.
    std::size_t activeCount() const;
    // Kills the tweens whose target is `owner`; returns how many.
    int KillTweensOf(const Object& owner, bool complete = false);

private:
    friend class Tween;

    enum class State : std::uint8_t { Running, Finished };

    struct Extras {
        std::function<void()> onComplete;
        std::function<float()> get;
        std::function<void(float)> set;
    };
    // One tween. The pass touches only the plain fields.
    struct Record {
        Ref<Object> owner;
        glm::vec4 from{0.0f};
        glm::vec4 to{0.0f};
        // Times in double: summing float frame times in float would drift a frame early or late.
        double elapsed = 0.0;  // within the current loop
        double delayLeft = 0.0;
        float duration = 0.0f;
        float inverseDuration = 0.0f;  // 0 for zero-length tweens
        int loops = 1;                 // negative: for ever
        int loop = 0;                  // loops completed (parity only when looping for ever)
        std::uint32_t slot = 0;
        TweenProperty property = TweenProperty::Float;
        Axis axis = Axis::X;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        State state = State::Running;
        bool started = false;  // `from` is known
        bool fromSet = false;  // `from` was given (From / SetFrom), not read at start
        // Callbacks, allocated only for tweens that have one. Held by pointer so a callback that
        // starts tweens (growing records_) is not moved while it runs.
        std::unique_ptr<Extras> extras;
    };
    struct Slot {
        std::uint32_t index = 0;       // into records_
        std::uint32_t generation = 1;  // bumped when the tween is removed
    };

    static TweenManager* Of(const Tween& tween);
    Tween Add(const TweenTarget& target, const glm::vec4& end, float duration, std::unique_ptr<Extras> extras);
    // Index of the running tween `tween` names, or -1.
    std::ptrdiff_t IndexOf(const Tween& tween) const;

    void Advance(std::size_t index, float deltaTime);
    void Finish(std::size_t index, bool writeFinal);
    void Drop(std::size_t index);
    bool CaptureStart(std::size_t index);
    glm::vec4 ValueAt(const Record& r) const;
    glm::vec4 FinalValue(const Record& r) const;
    bool Read(std::size_t index, glm::vec4& out);
    bool Write(std::size_t index, const glm::vec4& value);
    // Write to an owner already resolved this frame (objects die only at the end of a frame).
    bool WriteTo(Object* owner, std::size_t index, const glm::vec4& value);
    void SetStart(std::size_t index, const glm::vec4& value);
    void Kill(std::size_t index, bool complete);
    void RemoveFinished();
    void RunCompletions();

    std::vector<Record> records_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::function<void()>> pendingCallbacks_;
    std::vector<std::function<void()>> runningCallbacks_;
    std::uint32_t id_;
    bool anyFinished_ = false;
    bool inPass_ = false;
    bool inCallbacks_ = false;
};

}  // namespace engine
