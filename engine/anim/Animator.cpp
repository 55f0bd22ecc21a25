/*
 * Keeps an animator's named parameters and works out from them which pose is showing. Setters
 * create a parameter on first use, and getters only read. Each trigger set and each bool switched
 * on takes a number from one rising counter, and the pose is the last trigger or a bool that is
 * on, whichever has the higher number. LateUpdate expires old triggers and times the current pose,
 * while disabling freezes the pose's name until the next enable. Accepted changes made through the
 * setters are logged with their frame.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Without a current engine every frame is 0, so triggers set then do not expire by age.
std::int64_t CurrentFrame() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->time().frameCount : 0;
}

}  // namespace

// There is no default case, so a compiler can warn when a new kind is left out; the last return
// covers values outside the enum.
const char* AnimatorParameterKindName(Animator::ParameterKind kind) {
    switch (kind) {
        case Animator::ParameterKind::Bool:
            return "bool";
        case Animator::ParameterKind::Int:
            return "int";
        case Animator::ParameterKind::Float:
            return "float";
        case Animator::ParameterKind::Trigger:
            return "trigger";
    }
    return "?";
}

// ---- Parameters -------------------------------------------------------------------------------

Animator::Parameter* Animator::Find(std::string_view name) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// The first set fixes a parameter's kind, and a later set of another kind is refused with an
// error. The returned pointer is good only until another parameter is added, since growing the
// list can move its entries.
Animator::Parameter* Animator::Obtain(std::string_view name, ParameterKind kind) {
    if (name.empty()) {
        Log::Error("Animator on '" + gameObject().name + "': a parameter needs a name");
        return nullptr;
    }
    if (Parameter* p = Find(name)) {
        if (p->kind == kind) return p;
        Log::Error("Animator on '" + gameObject().name + "': parameter '" + std::string(name) + "' is " +
                   AnimatorParameterKindName(p->kind) + ", not " + AnimatorParameterKindName(kind) +
                   "; value unchanged");
        return nullptr;
    }
    parameters_.push_back({std::string(name), kind});
    return &parameters_.back();
}

// Unlike Obtain, this never creates. An unknown name quietly gives null, which the getters turn
// into false or zero; only a wrong kind is logged.
const Animator::Parameter* Animator::Read(std::string_view name, ParameterKind kind) const {
    const Parameter* p = Find(name);
    if (!p) return nullptr;
    if (p->kind != kind) {
        Log::Error("Animator on '" + gameObject().name + "': parameter '" + std::string(name) + "' is " +
                   AnimatorParameterKindName(p->kind) + ", read as " + AnimatorParameterKindName(kind));
        return nullptr;
    }
    return p;
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

void Animator::SetBool(std::string_view name, bool value) {
    Parameter* p = Obtain(name, ParameterKind::Bool);
    if (!p) return;
    // Only the change from off to on takes a new number. Code that sets the same bool to true
    // every frame therefore doesn't push it ahead of a trigger set in between.
    if (value && !p->boolValue) p->order = nextOrder_++;
    p->boolValue = value;
    Record(AnimatorLogKind::Bool, name, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Read(name, ParameterKind::Bool);
    return p && p->boolValue;
}

void Animator::SetInteger(std::string_view name, int value) {
    Parameter* p = Obtain(name, ParameterKind::Int);
    if (!p) return;
    p->intValue = value;
    // The log holds floats, so integers beyond about 16.7 million may be rounded there; the stored
    // value stays exact.
    Record(AnimatorLogKind::Int, name, static_cast<float>(value));
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Read(name, ParameterKind::Int);
    return p ? p->intValue : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Checked before Obtain, so a refused value doesn't create the parameter either. Infinities
    // are let through.
    if (std::isnan(value)) {
        Log::Error("Animator on '" + gameObject().name + "': float '" + std::string(name) +
                   "' cannot be NaN; value unchanged");
        return;
    }
    Parameter* p = Obtain(name, ParameterKind::Float);
    if (!p) return;
    p->floatValue = value;
    Record(AnimatorLogKind::Float, name, value);
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Read(name, ParameterKind::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    Parameter* p = Obtain(name, ParameterKind::Trigger);
    if (!p) return;
    p->boolValue = true;
    // Renewed even when the trigger is already set, so firing it again restarts its pose time in
    // LateUpdate.
    p->order = nextOrder_++;
    p->setFrame = CurrentFrame();
    // Kept as an index because a pointer would not survive the list growing.
    lastTrigger_ = static_cast<int>(p - parameters_.data());
    Record(AnimatorLogKind::Trigger, name, 1.0f);
}

// Clears the flag but leaves lastTrigger_ and the order alone, so a pose this trigger started
// keeps showing.
void Animator::ResetTrigger(std::string_view name) {
    Parameter* p = Obtain(name, ParameterKind::Trigger);
    if (!p) return;
    p->boolValue = false;
    Record(AnimatorLogKind::ResetTrigger, name, 0.0f);
}

bool Animator::GetTrigger(std::string_view name) const {
    const Parameter* p = Read(name, ParameterKind::Trigger);
    return p && p->boolValue;
}

// Gives true at most once per set. A missing name or another kind is simply false, with no error
// and no new parameter, and nothing is logged.
bool Animator::ConsumeTrigger(std::string_view name) {
    Parameter* p = Find(name);
    if (!p || p->kind != ParameterKind::Trigger || !p->boolValue) return false;
    p->boolValue = false;
    return true;
}

void Animator::SetSpeed(float speed) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too. Zero is
    // allowed and holds the pose time still.
    if (!(speed >= 0.0f) || !std::isfinite(speed)) {
        Log::Error("Animator on '" + gameObject().name + "': speed " + std::to_string(speed) +
                   " refused; speed stays " + std::to_string(speed_));
        return;
    }
    speed_ = speed;
    Record(AnimatorLogKind::Speed, {}, speed);
}

void Animator::Record(AnimatorLogKind kind, std::string_view name, float value) {
    log_.Add({CurrentFrame(), kind, std::string(name), value});
}

// ---- Pose -------------------------------------------------------------------------------------

int Animator::PoseIndex() const {
    // The last trigger counts even after its flag is cleared, so its pose lasts until something
    // newer replaces it. With a trigger at order 3 and bools on at 2 and 5, the bool at 5 wins;
    // switch it off and the trigger's pose returns. The result is -1 when no trigger was ever set
    // and no bool qualifies.
    int best = -1;
    std::uint64_t bestOrder = 0;
    if (lastTrigger_ >= 0) {
        best = lastTrigger_;
        bestOrder = parameters_[static_cast<std::size_t>(lastTrigger_)].order;
    }
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const Parameter& p = parameters_[i];
        if (p.kind == ParameterKind::Bool && p.boolValue && p.order > bestOrder) {
            best = static_cast<int>(i);
            bestOrder = p.order;
        }
    }
    return best;
}

std::string Animator::currentState() const {
    if (!running_) return frozenPose_.value_or(defaultState);
    const int pose = PoseIndex();
    return pose >= 0 ? parameters_[static_cast<std::size_t>(pose)].name : defaultState;
}

// ---- Lifecycle --------------------------------------------------------------------------------

void Animator::Awake() {
    // An animator that starts out on is not "switched on" by anyone; only later changes are logged.
    skipEnableEntry_ = enabled();
}

// Drops the frozen pose, so the state follows the parameters again, including changes made while
// disabled. The skip flag covers one enable only.
void Animator::OnEnable() {
    running_ = true;
    frozenPose_.reset();
    if (skipEnableEntry_)
        skipEnableEntry_ = false;
    else
        Record(AnimatorLogKind::Enabled, {}, 1.0f);
}

void Animator::OnDisable() {
    // Must come before running_ is cleared: after that, currentState would answer from frozenPose_
    // itself and not from the parameters.
    frozenPose_ = currentState();
    running_ = false;
    skipEnableEntry_ = false;
    Record(AnimatorLogKind::Enabled, {}, 0.0f);
}

void Animator::LateUpdate() {
    const std::int64_t frame = CurrentFrame();
    // A trigger set in frame 10 survives that frame's pass and is cleared in frame 11's, so code
    // running before LateUpdate in frame 11 can still see it.
    for (auto& p : parameters_)
        if (p.kind == ParameterKind::Trigger && p.boolValue && p.setFrame < frame) p.boolValue = false;

    const int pose = PoseIndex();
    const std::uint64_t order = pose >= 0 ? parameters_[static_cast<std::size_t>(pose)].order : 0;
    // The order is compared as well as the index, because the same trigger fired again keeps its
    // index. Either change restarts the time at exactly 0; otherwise it grows by the frame time
    // scaled by speed.
    if (pose != shownPose_ || order != shownPoseOrder_) {
        shownPose_ = pose;
        shownPoseOrder_ = order;
        stateTime_ = 0.0f;
    } else {
        stateTime_ += Time::deltaTime() * speed_;
    }
}

}  // namespace engine
