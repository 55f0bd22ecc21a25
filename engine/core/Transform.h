#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent. World values are
// derived on demand from the parent chain (hierarchies here are shallow).
// Axes: +x right, +y up, +z forward. Euler angles are degrees, applied z, then x, then y,
// and read back in [0, 360).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Touch();
    }
    glm::vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(const glm::vec3& localEulerDegrees) {
        SetLocalRotation(localRotation_ * QuatFromEuler(localEulerDegrees));
    }

    // Grows on every change of this transform or of any ancestor (including re-parenting), so a
    // system that mirrors the pose (physics) can tell cheaply whether it must re-read it: compare
    // with the value seen last time.
    std::uint64_t hierarchyStamp() const;
    void Touch() {
        stamp_ = ++lastStamp_;
        if (watchedBelow_) MarkChanged();
    }

    // Change lists for systems that mirror poses (physics), so they need not poll every pose
    // they mirror: a watched transform joins the changed list once when it or an ancestor
    // changes, and TakeChanged hands the list over. Watches are counted (two watchers, two
    // Unwatch calls). Unwatched subtrees cost one test per change.
    void Watch();
    void Unwatch();
    static void TakeChanged(std::vector<Transform*>& out);
    // Re-parenting keeps the ancestors' counts of watched transforms below them right: call
    // before the object leaves its parent and after it has joined the new one.
    void LeavingParent();
    void JoinedParent();

    static glm::quat QuatFromEuler(const glm::vec3& degrees);
    static glm::vec3 EulerFromQuat(const glm::quat& q);

private:
    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    void MarkChanged();
    void AddWatchedBelow(std::int64_t delta);

    std::uint64_t stamp_ = 0;
    std::uint32_t watchCount_ = 0;
    std::uint32_t watchedBelow_ = 0;  // watches on this transform and its descendants
    bool changed_ = false;            // on the changed list
    // One counter for all transforms: the newest change in a chain is its largest stamp.
    static inline std::uint64_t lastStamp_ = 0;
    static inline std::vector<Transform*> changedList_;
};

}  // namespace engine
