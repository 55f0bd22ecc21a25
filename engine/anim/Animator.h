#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorLog.h"
#include "engine/core/Component.h"

namespace engine {

// A character's animation controller. Game code drives it with named parameters; the renderer
// shows the procedural pose named by currentState() (walk, jump, attack, dance...), playing it
// at `speed`, and tests read the log of every change.
//
// Parameters come into being on first set, with the kind of that set; setting a name as another
// kind is an error (logged, value unchanged). Reading a name never set gives false / 0.
//
// A trigger stays set until consumed: by ConsumeTrigger, or by the controller itself in the
// LateUpdate of the frame after the one that set it (so every script of the setting frame, and a
// test after that frame, still sees it). A trigger set between frames counts as set in the
// frame before. ResetTrigger withdraws a trigger not yet consumed; a pose it
// already named stays.
//
// Switched off (SetEnabled(false), or with its object), the controller keeps taking and logging
// parameter values but its pose freezes: currentState() and stateTime() stay as they were, and
// triggers wait. Switched back on, the pose follows the parameters again.
class Animator : public Component {
public:
    enum class ParameterKind : std::uint8_t { Bool, Int, Float, Trigger };

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether the trigger is set and not yet consumed.
    bool GetTrigger(std::string_view name) const;
    // Clears the trigger; true when it was set.
    bool ConsumeTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Playback rate of the pose (1 normal, 2 double speed). Negative values are refused.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    // The pose to show: the latest of the last trigger set and the bools now true, or
    // defaultState when there is none. Frozen while the controller is off.
    std::string currentState() const;
    // Seconds the current pose has played, at `speed`, while the controller was on.
    float stateTime() const { return stateTime_; }

    const AnimatorLog& log() const { return log_; }
    void SetLogCapacity(std::size_t capacity) { log_.SetCapacity(capacity); }

    std::string defaultState = "Idle";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Parameter {
        std::string name;
        ParameterKind kind;
        bool boolValue = false;  // bools, and whether a trigger is set
        int intValue = 0;
        float floatValue = 0.0f;
        std::uint64_t order = 0;    // when a bool last became true, or a trigger was last set
        std::int64_t setFrame = 0;  // triggers: the frame of the last set
    };

    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    // The parameter `name` of `kind`, created if new; nullptr (and an error) when it has another kind.
    Parameter* Obtain(std::string_view name, ParameterKind kind);
    const Parameter* Read(std::string_view name, ParameterKind kind) const;
    // Index of the parameter that names the pose, or -1 for the default state.
    int PoseIndex() const;
    void Record(AnimatorLogKind kind, std::string_view name, float value);

    std::vector<Parameter> parameters_;
    std::uint64_t nextOrder_ = 1;
    int lastTrigger_ = -1;
    float speed_ = 1.0f;
    float stateTime_ = 0.0f;
    int shownPose_ = -1;
    std::uint64_t shownPoseOrder_ = 0;
    bool running_ = false;
    bool skipEnableEntry_ = false;
    std::optional<std::string> frozenPose_;
    AnimatorLog log_;
};

const char* AnimatorParameterKindName(Animator::ParameterKind kind);

}  // namespace engine
