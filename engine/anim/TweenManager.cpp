/*
 * Stores tweens as records and moves them forward each frame, writing eased values into their
 * properties. Start and StartFloat add a record through Add; AfterRoutines takes the running ones
 * through Advance, which waits out the delay, captures the start value, counts loops, and writes a
 * value or finishes. Ending a tween only marks its record; removal waits until the pass is over,
 * so indices hold while user code runs. Getters and setters can start tweens and so reallocate
 * records_, which is why code after such a call indexes the record again.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/graphics/Light.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

std::uint32_t NextManagerId() {
    static std::uint32_t next = 0;
    return ++next;
}

// Quaternions travel in a vec4 as x, y, z, w.
glm::vec4 Pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat Unpack(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

// Frame times are summed; this slack keeps float drift from costing a frame (as for waits).
constexpr double kTimeSlack = 1e-6;

// Used as a glm component index, so Axis has to number X, Y and Z as 0, 1 and 2.
int AxisIndex(Axis axis) { return static_cast<int>(axis); }

// The cast is unchecked: the record's property alone decides T, so it has to match the owner type
// that TweenProperty lists for it.
template <typename T>
T& As(Object* object) {
    return *static_cast<T*>(object);
}

}  // namespace

TweenManager::TweenManager() : id_(NextManagerId()) {}
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetSystem<TweenManager>() : nullptr;
}

// A handle matches only the manager whose id it carries, so one kept from an earlier engine finds
// nothing. FindSystem may return null here, unlike Current, which creates the manager.
TweenManager* TweenManager::Of(const Tween& tween) {
    if (tween.generation_ == 0) return nullptr;
    Engine* engine = Engine::TryCurrent();
    TweenManager* manager = engine ? engine->FindSystem<TweenManager>() : nullptr;
    return manager && manager->id_ == tween.manager_ ? manager : nullptr;
}

// ---- Creation ---------------------------------------------------------------------------------

Tween TweenManager::Start(const TweenTarget& target, const glm::vec4& end, float duration) {
    return Add(target, end, duration, nullptr);
}

Tween TweenManager::StartFloat(Object& owner, std::function<float()> get, std::function<void(float)> set, float end,
                               float duration) {
    // Read and WriteTo call both without testing them, so an empty one is refused here.
    if (!get || !set) {
        Log::Error("tween: a float tween needs both a getter and a setter");
        return {};
    }
    auto extras = std::make_unique<Extras>();
    extras->get = std::move(get);
    extras->set = std::move(set);
    return Add({TweenProperty::Float, Axis::X, Ref<Object>(&owner)}, glm::vec4(end, 0.0f, 0.0f, 0.0f), duration,
               std::move(extras));
}

Tween TweenManager::Add(const TweenTarget& target, const glm::vec4& end, float duration,
                        std::unique_ptr<Extras> extras) {
    if (!target.owner) {
        Log::Error("tween: the target is missing or destroyed; no tween started");
        return {};
    }
    if (!std::isfinite(duration)) {
        Log::Error("tween: duration " + std::to_string(duration) + " is not a number; no tween started");
        return {};
    }
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    // The record is pushed below, so its index is the current size. A reused slot keeps the
    // generation raised at removal, which shuts out older handles.
    slots_[slot].index = static_cast<std::uint32_t>(records_.size());

    Record r;
    r.owner = target.owner;
    r.to = end;
    r.duration = std::max(0.0f, duration);
    r.inverseDuration = r.duration > 0.0f ? 1.0f / r.duration : 0.0f;
    r.slot = slot;
    r.property = target.property;
    r.axis = target.axis;
    r.extras = std::move(extras);
    records_.push_back(std::move(r));
    return Tween(slot, slots_[slot].generation, id_);
}

std::ptrdiff_t TweenManager::IndexOf(const Tween& tween) const {
    if (tween.manager_ != id_ || tween.slot_ >= slots_.size()) return -1;
    const Slot& s = slots_[tween.slot_];
    // A freed slot still holds an old index, but its raised generation rejects old handles. The
    // state test rejects tweens that have ended and still await removal.
    if (s.generation != tween.generation_ || s.index >= records_.size()) return -1;
    return records_[s.index].state == State::Running ? static_cast<std::ptrdiff_t>(s.index) : -1;
}

// ---- The frame --------------------------------------------------------------------------------

void TweenManager::AfterRoutines(float deltaTime) {
    // While this is set, Kill and KillTweensOf leave completion callbacks queued for the end of
    // the pass.
    inPass_ = true;
    // Over the length at entry: tweens started by a setter during the pass begin next frame.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (records_[i].state == State::Running) Advance(i, deltaTime);
    inPass_ = false;
    // Removal comes before the callbacks, so whatever they start or kill works on compacted
    // records.
    if (anyFinished_) RemoveFinished();
    RunCompletions();
}

void TweenManager::Advance(std::size_t index, float deltaTime) {
    double step = deltaTime;
    Object* owner = records_[index].owner.get();
    if (!owner) {
        Drop(index);
        return;
    }
    {
        Record& r = records_[index];
        if (r.delayLeft > 0.0) {
            r.delayLeft -= step;
            if (r.delayLeft > kTimeSlack) return;
            // With 0.02 s of delay left and a 0.05 s frame, the tween starts 0.03 s in. A
            // remainder within the slack gives 0.
            step = std::max(0.0, -r.delayLeft);  // the part of the frame after the delay counts
            r.delayLeft = 0.0;
        }
    }
    // Reached only once the delay is over, so a start that was not given is the property's value
    // now, not at creation.
    if (!records_[index].started && !CaptureStart(index)) return;

    Record& r = records_[index];
    // The getter may have killed this tween.
    if (r.state != State::Running) return;
    r.elapsed += step;
    // A zero-length tween finishes at once whatever its finite loop count; one that loops for ever
    // is evaluated at t = 1 every frame.
    if (r.duration <= 0.0f) {
        if (r.loops >= 0) {
            Finish(index, true);
            return;
        }
    } else if (r.elapsed + kTimeSlack >= r.duration) {
        // One frame may span several loops (a long frame or a very short tween).
        const double whole = std::floor((r.elapsed + kTimeSlack) / r.duration);
        // Keeps the time that belongs to the next loop: at 1.25 s of a 0.5 s tween, whole is 2 and
        // 0.25 s remain. The clamp covers a loop ended early by the slack, where the difference is
        // slightly negative.
        r.elapsed = std::max(0.0, r.elapsed - whole * r.duration);
        if (r.loops >= 0) {
            // With 3 loops, 1 already done and 2 more in this frame, 3 >= 3 ends the tween. The
            // sum is a double, so a huge count is compared before the narrowing to int.
            if (r.loop + whole >= r.loops) {
                Finish(index, true);
                return;
            }
            r.loop += static_cast<int>(whole);
        } else {
            // Looping for ever: only the direction matters.
            r.loop = (r.loop + static_cast<int>(std::fmod(whole, 2.0))) % 2;
        }
    }
    WriteTo(owner, index, ValueAt(r));
}

// Progress is mirrored before easing on the way back, so a Yoyo return retraces the outward curve:
// a quarter into the return, the ease is taken at 0.75.
glm::vec4 TweenManager::ValueAt(const Record& r) const {
    const float t = r.duration > 0.0f ? std::min(static_cast<float>(r.elapsed) * r.inverseDuration, 1.0f) : 1.0f;
    const bool backwards = r.loopType == LoopType::Yoyo && r.loop % 2 == 1;
    const float e = EaseValue(r.ease, backwards ? 1.0f - t : t);
    if (r.property == TweenProperty::LocalRotation) return Pack(glm::slerp(Unpack(r.from), Unpack(r.to), e));
    return r.from + (r.to - r.from) * e;
}

glm::vec4 TweenManager::FinalValue(const Record& r) const {
    // The stored value itself, so every ease ends exactly on it.
    const bool endsBack = r.loopType == LoopType::Yoyo && r.loops > 0 && r.loops % 2 == 0;
    // Yoyo with 2 loops ends at the start value and with 3 at the end value; endless tweens give
    // `to`.
    return endsBack ? r.from : r.to;
}

// Returns false when the read failed, in which case Read has already dropped the tween.
bool TweenManager::CaptureStart(std::size_t index) {
    if (records_[index].fromSet) {
        records_[index].started = true;
        return true;
    }
    glm::vec4 current;
    if (!Read(index, current)) return false;
    Record& r = records_[index];
    r.from = current;
    r.started = true;
    return true;
}

void TweenManager::Finish(std::size_t index, bool writeFinal) {
    if (writeFinal) {
        // A tween completed before it started still needs its start value, since an even Yoyo ends
        // there.
        if (!records_[index].started && !CaptureStart(index)) return;
        if (!Write(index, FinalValue(records_[index]))) return;
    }
    Record& r = records_[index];
    if (r.state != State::Running) return;  // the setter killed it
    r.state = State::Finished;
    anyFinished_ = true;
    if (r.extras && r.extras->onComplete) {
        // Moved out of the record, so the callback outlives the record's removal.
        pendingCallbacks_.push_back(std::move(r.extras->onComplete));
        r.extras->onComplete = nullptr;
    }
}

// Ends the tween without a final write or callback. The getter and setter stay in extras, because
// one of them may be running right now.
void TweenManager::Drop(std::size_t index) {
    Record& r = records_[index];
    r.state = State::Finished;
    anyFinished_ = true;
    if (r.extras) r.extras->onComplete = nullptr;
}

void TweenManager::Kill(std::size_t index, bool complete) {
    if (complete)
        Finish(index, true);
    else
        Drop(index);
    // Inside a pass, AfterRoutines runs the queue itself. Either way the record stays until a pass
    // removes it.
    if (!inPass_) RunCompletions();
}

void TweenManager::RemoveFinished() {
    // Stable, so the survivors keep their creation order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].state == State::Running) {
            // With A running, B finished and C running, C moves from index 2 to 1 and its slot is
            // pointed there.
            if (kept != i) records_[kept] = std::move(records_[i]);
            slots_[records_[kept].slot].index = static_cast<std::uint32_t>(kept);
            ++kept;
        } else {
            Slot& s = slots_[records_[i].slot];
            // Generation 0 marks a handle that names nothing, so a wrap skips it.
            if (++s.generation == 0) s.generation = 1;
            freeSlots_.push_back(records_[i].slot);
        }
    }
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(kept), records_.end());
    anyFinished_ = false;
}

void TweenManager::RunCompletions() {
    if (inCallbacks_) return;  // the outer loop picks up what a callback queues
    inCallbacks_ = true;
    while (!pendingCallbacks_.empty()) {
        // Callbacks may queue more while the loop below runs. The swap sends those to the other
        // vector, so the iteration stays valid and the next round runs them.
        runningCallbacks_.swap(pendingCallbacks_);
        for (auto& callback : runningCallbacks_) Guarded("tween completion", callback);
        runningCallbacks_.clear();
    }
    inCallbacks_ = false;
}

// ---- Reading and writing the property ---------------------------------------------------------

bool TweenManager::Read(std::size_t index, glm::vec4& out) {
    Record& r = records_[index];
    Object* o = r.owner.get();
    if (!o) {
        Drop(index);
        return false;
    }
    const int axis = AxisIndex(r.axis);
    switch (r.property) {
        case TweenProperty::SliderValue:
            out = {As<Slider>(o).value(), 0.0f, 0.0f, 0.0f};
            return true;
        case TweenProperty::LocalScale:
            out = glm::vec4(As<GameObject>(o).transform.localScale(), 0.0f);
            return true;
        case TweenProperty::Position:
            out = glm::vec4(As<GameObject>(o).transform.position(), 0.0f);
            return true;
        case TweenProperty::PositionAxis:
            out = {As<GameObject>(o).transform.position()[axis], 0.0f, 0.0f, 0.0f};
            return true;
        case TweenProperty::LocalPosition:
            out = glm::vec4(As<GameObject>(o).transform.localPosition(), 0.0f);
            return true;
        case TweenProperty::LocalPositionAxis:
            out = {As<GameObject>(o).transform.localPosition()[axis], 0.0f, 0.0f, 0.0f};
            return true;
        case TweenProperty::LocalRotation:
            out = Pack(As<GameObject>(o).transform.localRotation());
            return true;
        case TweenProperty::AnchoredAxis:
            out = {As<RectTransform>(o).anchoredPosition[axis], 0.0f, 0.0f, 0.0f};
            return true;
        case TweenProperty::FillAmount:
            out = {As<Image>(o).fillAmount(), 0.0f, 0.0f, 0.0f};
            return true;
        case TweenProperty::LightIntensity:
            out = {As<Light>(o).intensity, 0.0f, 0.0f, 0.0f};
            return true;
        case TweenProperty::Float: {
            Extras* extras = r.extras.get();  // stable while the getter runs
            // An escaping exception would abandon the rest of the pass and leave inPass_ set, so a
            // failing getter ends only its own tween.
            try {
                out = {extras->get(), 0.0f, 0.0f, 0.0f};
                return true;
            } catch (const std::exception& e) {
                Log::Error(std::string("tween getter failed, tween stopped: ") + e.what());
            } catch (...) {
                Log::Error("tween getter failed with an unknown exception, tween stopped");
            }
            Drop(index);
            return false;
        }
    }
    return false;
}

bool TweenManager::Write(std::size_t index, const glm::vec4& v) {
    Object* o = records_[index].owner.get();
    if (!o) {
        Drop(index);
        return false;
    }
    return WriteTo(o, index, v);
}

bool TweenManager::WriteTo(Object* o, std::size_t index, const glm::vec4& v) {
    Record& r = records_[index];
    const int axis = AxisIndex(r.axis);
    switch (r.property) {
        case TweenProperty::SliderValue:
            As<Slider>(o).SetValue(v.x);
            return true;
        case TweenProperty::LocalScale:
            As<GameObject>(o).transform.SetLocalScale(glm::vec3(v));
            return true;
        case TweenProperty::Position:
            As<GameObject>(o).transform.SetPosition(glm::vec3(v));
            return true;
        case TweenProperty::PositionAxis: {
            Transform& t = As<GameObject>(o).transform;
            // Reads the whole vector and replaces one coordinate, so tweens of x and y on one
            // object don't undo each other.
            glm::vec3 p = t.position();
            p[axis] = v.x;
            t.SetPosition(p);
            return true;
        }
        case TweenProperty::LocalPosition:
            As<GameObject>(o).transform.SetLocalPosition(glm::vec3(v));
            return true;
        case TweenProperty::LocalPositionAxis: {
            Transform& t = As<GameObject>(o).transform;
            glm::vec3 p = t.localPosition();
            p[axis] = v.x;
            t.SetLocalPosition(p);
            return true;
        }
        case TweenProperty::LocalRotation:
            As<GameObject>(o).transform.SetLocalRotation(Unpack(v));
            return true;
        case TweenProperty::AnchoredAxis:
            As<RectTransform>(o).anchoredPosition[axis] = v.x;
            return true;
        case TweenProperty::FillAmount:
            As<Image>(o).SetFillAmount(v.x);
            return true;
        case TweenProperty::LightIntensity:
            As<Light>(o).intensity = v.x;
            return true;
        case TweenProperty::Float: {
            Extras* extras = r.extras.get();  // stable while the setter runs
            try {
                extras->set(v.x);
                return true;
            } catch (const std::exception& e) {
                Log::Error(std::string("tween setter failed, tween stopped: ") + e.what());
            } catch (...) {
                Log::Error("tween setter failed with an unknown exception, tween stopped");
            }
            // Drop also clears the completion callback, so a failed setter does not count as
            // completion.
            Drop(index);
            return false;
        }
    }
    return false;
}

void TweenManager::SetStart(std::size_t index, const glm::vec4& value) {
    Record& r = records_[index];
    // Stored before the write, because a setter may start tweens and leave r dangling. fromSet
    // makes CaptureStart keep this value, and any delay still applies.
    r.from = value;
    r.fromSet = true;
    Write(index, value);  // shown at once, even during a delay
}

// ---- Bulk operations --------------------------------------------------------------------------

std::size_t TweenManager::activeCount() const {
    // Ended records stay in the vector until a pass removes them, so its size could count too
    // many.
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const Record& r) { return r.state == State::Running; }));
}

int TweenManager::KillTweensOf(const Object& owner, bool complete) {
    int killed = 0;
    // The length is fixed at entry, so tweens that a setter starts meanwhile are spared.
    // Completion callbacks run after the loop and so can't disturb it.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (records_[i].state != State::Running || records_[i].owner.handle() != owner.handle()) continue;
        complete ? Finish(i, true) : Drop(i);
        ++killed;
    }
    if (!inPass_) RunCompletions();
    return killed;
}

}  // namespace engine
