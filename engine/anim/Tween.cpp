/*
 * Turns calls on a tween handle into edits of the record it names. Each method asks
 * TweenManager::Of for the live manager and IndexOf for the record's current index; if either
 * fails, nothing changes, so a stale handle can stay in a chain. The index is looked up afresh on
 * each call because removing finished records moves the survivors. Among the chained options, only
 * From and SetFrom also write the property at once.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (TweenManager* m = TweenManager::Of(*this))
        if (auto i = m->IndexOf(*this); i >= 0) m->records_[static_cast<std::size_t>(i)].ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenManager* m = TweenManager::Of(*this);
    const auto i = m ? m->IndexOf(*this) : -1;
    if (i < 0) return *this;
    if (!std::isfinite(seconds)) {
        Log::Error("tween: delay " + std::to_string(seconds) + " is not a number; delay unchanged");
        return *this;
    }
    auto& r = m->records_[static_cast<std::size_t>(i)];
    if (r.started) {
        Log::Warning("tween: SetDelay on a tween that has already started is ignored");
        return *this;
    }
    // Replaces the remaining wait rather than adding to it: 2 and then 3 leaves 3, and -1 becomes
    // 0.
    r.delayLeft = std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenManager* m = TweenManager::Of(*this)) {
        if (auto i = m->IndexOf(*this); i >= 0) {
            auto& r = m->records_[static_cast<std::size_t>(i)];
            // Negative counts collapse to -1 and 0 rises to 1, so -5 repeats for ever and 0 plays
            // once.
            r.loops = count < 0 ? -1 : std::max(1, count);
            r.loopType = type;
        }
    }
    return *this;
}

Tween& Tween::From() {
    TweenManager* m = TweenManager::Of(*this);
    const auto i = m ? m->IndexOf(*this) : -1;
    if (i < 0) return *this;
    const auto index = static_cast<std::size_t>(i);
    if (m->records_[index].fromSet) {
        Log::Warning("tween: From on a tween whose start is already set is ignored");
        return *this;
    }
    glm::vec4 current;
    if (!m->Read(index, current)) return *this;
    // Swaps the ends: with a stored end of 5 and the property at 2, the tween now runs from 5 to 2
    // and shows 5. The record is indexed again because a getter run by Read may have moved it.
    const glm::vec4 start = m->records_[index].to;
    m->records_[index].to = current;
    m->SetStart(index, start);
    return *this;
}

Tween& Tween::SetFrom(float value) {
    SetFromPacked(glm::vec4(value, 0.0f, 0.0f, 0.0f), 1);
    return *this;
}

Tween& Tween::SetFrom(const glm::vec3& value) {
    SetFromPacked(glm::vec4(value, 0.0f), 3);
    return *this;
}

Tween& Tween::SetFrom(const glm::quat& value) {
    SetFromPacked(glm::vec4(value.x, value.y, value.z, value.w), 4);
    return *this;
}

void Tween::SetFromPacked(const glm::vec4& value, int components) {
    TweenManager* m = TweenManager::Of(*this);
    const auto i = m ? m->IndexOf(*this) : -1;
    if (i < 0) return;
    const auto index = static_cast<std::size_t>(i);
    const TweenProperty property = m->records_[index].property;
    glm::vec4 start = value;
    // Rotations also take Euler angles in degrees.
    if (property == TweenProperty::LocalRotation && components == 3) {
        const glm::quat q = Transform::QuatFromEuler(glm::vec3(value));
        start = glm::vec4(q.x, q.y, q.z, q.w);
        components = 4;
    }
    // Checked after the Euler conversion, so a vec3 passes for a rotation, while a float for
    // Position (1 against 3) is refused.
    if (components != ComponentCount(property)) {
        Log::Error("tween: SetFrom got a value with " + std::to_string(components) +
                   " components for a property with " + std::to_string(ComponentCount(property)) + "; start unchanged");
        return;
    }
    m->SetStart(index, start);
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenManager* m = TweenManager::Of(*this)) {
        if (auto i = m->IndexOf(*this); i >= 0) {
            auto& r = m->records_[static_cast<std::size_t>(i)];
            // A float tween already has extras holding its getter and setter, so those are kept. A
            // second OnComplete replaces the first callback.
            if (!r.extras) r.extras = std::make_unique<TweenManager::Extras>();
            r.extras->onComplete = std::move(callback);
        }
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenManager* m = TweenManager::Of(*this))
        if (auto i = m->IndexOf(*this); i >= 0) m->Kill(static_cast<std::size_t>(i), complete);
}

bool Tween::IsActive() const {
    TweenManager* m = TweenManager::Of(*this);
    // True during the delay too, and false as soon as the tween ends, even before its record is
    // removed.
    return m && m->IndexOf(*this) >= 0;
}

}  // namespace engine
