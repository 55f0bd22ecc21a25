/*
 * Runs timed work for components: coroutines that resume when their wait is over, and delayed
 * calls fired by game time. StartRoutine runs a routine up to its first wait, RunRoutines resumes
 * it on later frames through ResumeRoutine, and FinishRoutine frees its frame. Callbacks may start
 * or stop work while a pass walks the same vectors, so entries are addressed by index, merely
 * flagged when they end, and erased at the end of a pass.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <functional>

#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace engine {

using internal::kTimeEpsilon;
using internal::ResolveComponent;

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    calls_.clear();
}

// Takes over the coroutine frame and destroys it if it cannot run. Ids start at 1, so 0 tells the
// caller that nothing was started; a non-zero id may belong to a routine that already ended in its
// first run.
RoutineId Scheduler::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!owner->gameObject().activeInHierarchy() || owner->destroyQueued_) {
        Log::Warning("StartRoutine: '" + owner->gameObject().name + "' is inactive; the routine does not run");
        h.destroy();
        return 0;
    }
    const RoutineId id = nextRoutineId_++;
    routines_.push_back({h, owner->handle(), id, time_.frameCount, false, false});
    // Must come before the resume: a routine that ends without waiting lowers the count again in
    // FinishRoutine.
    ++owner->routineCount_;
    ResumeRoutine(routines_.size() - 1);
    return id;
}

void Scheduler::ResumeRoutine(std::size_t index) {
    Routine::Handle h = routines_[index].handle;
    // While this is set, a stop request from inside the routine only marks the entry. Destroying a
    // frame that is still executing is undefined behaviour, so the cleanup waits for the check
    // after the resume.
    routines_[index].running = true;
    // RunRoutines skips entries stamped with the current frame, so a routine started during this
    // frame's Update is not resumed again until the next one.
    routines_[index].lastFrame = time_.frameCount;
    h.resume();
    // The vector may have grown during the resume; index is still valid.
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            Log::Error("routine failed with an unknown exception");
        }
        entry.stopped = true;
    }
    if (h.done() || entry.stopped) FinishRoutine(index);
}

// Frees the frame but leaves the entry in place, so indices held by callers stay valid. A second
// call finds the handle empty and returns, which keeps the owner's count from dropping twice.
void Scheduler::FinishRoutine(std::size_t index) {
    RoutineEntry& entry = routines_[index];
    entry.stopped = true;
    if (!entry.handle) return;
    entry.handle.destroy();
    entry.handle = {};
    if (Component* owner = ResolveComponent(entry.owner)) --owner->routineCount_;
}

void Scheduler::StopRoutine(Component* owner, RoutineId id) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& r = routines_[i];
        if (r.id != id || !(r.owner == owner->handle()) || r.stopped) continue;
        r.stopped = true;
        if (!r.running) FinishRoutine(i);
        return;
    }
}

void Scheduler::StopRoutinesOf(Component* owner) {
    // The count spares components without routines a walk over the whole list.
    if (owner->routineCount_ <= 0) return;
    const Handle h = owner->handle();
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& r = routines_[i];
        if (r.stopped || !(r.owner == h)) continue;
        r.stopped = true;
        if (!r.running) FinishRoutine(i);
    }
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return !r.stopped; }));
}

void Scheduler::RunRoutines() {
    // The count is fixed up front: routines started during this pass have already run to their
    // first wait and are left for the next frame.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (r.stopped || r.lastFrame >= time_.frameCount) continue;
        if (!ResolveComponent(r.owner)) {
            FinishRoutine(i);
            continue;
        }
        auto& promise = r.handle.promise();
        bool due = false;
        switch (promise.waitKind) {
            case Routine::WaitKind::GameTime:
                // The epsilon lets a wait that misses its time by a rounding error end now instead
                // of a frame late.
                due = time_.time + kTimeEpsilon >= promise.resumeAt;
                break;
            case Routine::WaitKind::RealTime:
                due = time_.unscaledTime + kTimeEpsilon >= promise.resumeAt;
                break;
            case Routine::WaitKind::NextFrame:
            case Routine::WaitKind::None:
                due = true;
                break;
            case Routine::WaitKind::Until:
                Guarded("WaitUntil", [&] { due = !promise.until || promise.until(); });
                break;
        }
        if (due) ResumeRoutine(i);
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.stopped && !r.running; });
}

void Scheduler::ScheduleCall(Component* owner, const Component::CallKey& key, std::function<void()> call, float delay,
                             float repeatRate) {
    calls_.push_back(
        {owner->handle(), key, std::move(call), time_.time + std::max(delay, 0.0f), std::max(repeatRate, 0.0f), false});
}

// A null key cancels all calls of the owner. Calls are flagged, not erased, because this may run
// from inside a call that RunDelayedCalls is making.
void Scheduler::CancelCalls(const Component* owner, const Component::CallKey* key) {
    for (DelayedCall& d : calls_)
        if (d.owner == owner->handle() && (!key || d.key == *key)) d.cancelled = true;
}

bool Scheduler::HasCall(const Component* owner, const Component::CallKey& key) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& d) {
        return !d.cancelled && d.owner == owner->handle() && d.key == key;
    });
}

void Scheduler::RunDelayedCalls() {
    if (calls_.empty()) return;
    const std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        DelayedCall& d = calls_[i];
        if (d.cancelled) continue;
        if (!ResolveComponent(d.owner)) {
            d.cancelled = true;
            continue;
        }
        if (time_.time + kTimeEpsilon < d.due) continue;
        // Rescheduling happens before the call, so a one-shot call no longer shows in HasCall
        // while it runs and may schedule itself again. A repeating call due at 1.0 with rate 0.5
        // that runs at 1.2 is next due at 1.5, not 1.7; after a long frame it catches up by one
        // call per pass.
        if (d.repeatRate > 0.0f)
            d.due += d.repeatRate;  // carry the remainder so a repeating call keeps its phase
        else
            d.cancelled = true;
        std::function<void()> call = d.call;  // the list may grow during the call
        Guarded("delayed call", call);
    }
    std::erase_if(calls_, [](const DelayedCall& d) { return d.cancelled; });
}

}  // namespace engine
