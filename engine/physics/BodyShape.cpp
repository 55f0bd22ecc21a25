/*
 * Builds the one Bullet shape a body collides with from its list of colliders. Add and Remove
 * change only the list; the shape follows at the next Rebuild, which either borrows a lone
 * collider's shape or makes a compound. Child i of the compound is colliders_[i], and both
 * RefreshChildPoses and ColliderAt count on that order, so a changed list needs a Rebuild before
 * they are used.
 */
#include "engine/physics/BodyShape.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
// Children closer than this to their last pose are left alone (float noise from the hierarchy).
constexpr float kPoseTolerance = 1e-5f;

bool SamePose(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kPoseTolerance * kPoseTolerance) return false;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    // q and -q are the same rotation, so a dot product of 1 or -1 both mean no turn.
    return std::abs(std::abs(qa.dot(qb)) - 1.0f) <= kPoseTolerance;
}
}  // namespace

void BodyShape::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void BodyShape::Remove(Collider& collider) { std::erase(colliders_, &collider); }

void BodyShape::Clear() {
    colliders_.clear();
    compound_.reset();
    current_ = &empty_;
    childrenElsewhere_ = false;
}

void BodyShape::Rebuild(const GameObject& owner, const btTransform& bodyPose) {
    compound_.reset();
    childrenElsewhere_ = false;
    if (colliders_.empty()) {
        current_ = &empty_;
        return;
    }
    Collider& only = *colliders_.front();
    if (colliders_.size() == 1 && &only.gameObject() == &owner && only.center() == glm::vec3(0.0f)) {
        // Borrowed: the collider still owns its shape, so current_ is good only while that shape
        // lives. The same holds for the children of a compound.
        current_ = only.shape_.get();
        return;
    }
    compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(colliders_.size()));
    const btTransform toBody = bodyPose.inverse();
    for (Collider* c : colliders_) {
        // Undoing the body's pose leaves the collider's pose relative to it: with an unturned body
        // at x = 5 and a collider at x = 7, the child sits at x = 2.
        compound_->addChildShape(toBody * c->ShapeWorldPose(), c->shape_.get());
        if (&c->gameObject() != &owner) childrenElsewhere_ = true;
    }
    current_ = compound_.get();
}

bool BodyShape::RefreshChildPoses(const GameObject& owner, const btTransform& bodyPose) {
    // Colliders on the owner itself keep their place relative to the body, so without children
    // elsewhere there is nothing to re-read.
    if (!compound_ || !childrenElsewhere_) return false;
    const btTransform toBody = bodyPose.inverse();
    bool moved = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider* c = colliders_[i];
        if (&c->gameObject() == &owner) continue;
        const int index = static_cast<int>(i);
        const btTransform local = toBody * c->ShapeWorldPose();
        if (SamePose(local, compound_->getChildTransform(index))) continue;
        // false puts off the bounds update, which then runs once after the loop instead of once
        // per moved child.
        compound_->updateChildTransform(index, local, false);
        moved = true;
    }
    if (moved) compound_->recalculateLocalAabb();
    return moved;
}

btVector3 BodyShape::Inertia(float mass) const {
    if (current_ == &empty_) {
        // No colliders: treat it as a unit ball so it still turns sensibly.
        const float i = 0.4f * mass * 0.25f;
        // Two fifths of mass times radius squared with radius 0.5, so a mass of 10 gives 1 about
        // each axis.
        return {i, i, i};
    }
    btVector3 inertia(0, 0, 0);
    current_->calculateLocalInertia(mass, inertia);
    return inertia;
}

Collider* BodyShape::ColliderAt(int childIndex) const {
    if (colliders_.empty()) return nullptr;
    // The body uses the front collider's own shape here, so the index, normally -1, does not
    // matter.
    if (!compound_) return colliders_.front();
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= colliders_.size()) return nullptr;
    return colliders_[static_cast<std::size_t>(childIndex)];
}

}  // namespace engine
