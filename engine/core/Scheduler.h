#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

// The engine's timed work: routines (resumed once a frame, after Update, when their wait is
// over) and delayed calls (due by game time, run right after the routines). Each belongs to a
// component and dies with it; a routine also stops when its object is deactivated.
class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, RoutineId id);
    void StopRoutinesOf(Component* owner);
    void ScheduleCall(Component* owner, const Component::CallKey& key, std::function<void()> call, float delay,
                      float repeatRate);
    void CancelCalls(const Component* owner, const Component::CallKey* key);
    bool HasCall(const Component* owner, const Component::CallKey& key) const;
    std::size_t routineCount() const;

    // Drops every routine and call at once (engine teardown, after the scenes are gone).
    void Clear();

    // The frame's passes, in this order.
    void RunRoutines();
    void RunDelayedCalls();

private:
    struct RoutineEntry {
        Routine::Handle handle;
        Handle owner;
        RoutineId id;
        std::int64_t lastFrame;
        bool stopped;
        bool running;
    };
    struct DelayedCall {
        Handle owner;
        Component::CallKey key;
        std::function<void()> call;
        double due;
        float repeatRate;
        bool cancelled;
    };

    void ResumeRoutine(std::size_t index);
    void FinishRoutine(std::size_t index);

    const TimeState& time_;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<DelayedCall> calls_;
};

}  // namespace engine
