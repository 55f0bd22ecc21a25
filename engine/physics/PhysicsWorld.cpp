/*
 * Keeps colliders and bodies in a Bullet world and carries poses both ways. FixedStep pushes
 * changed transforms into Bullet, steps it, writes dynamic poses back, and delivers trigger events
 * at the end. Bind decides whether a collider becomes part of a body's shape or gets a Bullet
 * object of its own in standalone_, and Unbind undoes that, so a change of owner or a refresh is
 * an Unbind followed by a Bind. The hierarchy stamps and written poses on a body let the sync tell
 * game code's moves from the world's own writes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRayCallback.h"
#include "engine/physics/CollisionGroup.h"
#include "engine/physics/LeanDynamicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Rays asked to reach "forever" stop here; Bullet needs an end point.
constexpr float kLongestRay = 1.0e6f;
// Rays start this far behind their origin, so a body resting a hair inside the ground (the solver
// leaves micrometres) still finds it from its feet, while a collider the origin is really inside
// is still skipped.
constexpr float kRayStartSlack = 0.01f;
constexpr float kScaleTolerance = 1e-6f;

glm::vec3 AbsoluteScale(const Transform& t) { return glm::abs(t.lossyScale()); }

bool SameScale(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(kScaleTolerance)));
}

int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* p = object.parent(); p; p = p->parent()) ++depth;
    return depth;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bullet's default pools hold 4,096 contact manifolds and algorithms (over 4 MB, most of a
// level's heap); a scene here has a few dozen contacts. Past the pool Bullet allocates as needed.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<TriggerDispatcher>(configuration_.get(), tracker_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<LeanDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                 configuration_.get())) {
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static and kinematic bounds are not refreshed by the step, so code here that moves such an
    // object must call updateSingleAabb or add the object to the world again.
    world_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
}

PhysicsWorld::~PhysicsWorld() {
    // Only reached with components still registered if the engine goes before its objects; leave
    // them cleanly out of the world.
    for (Rigidbody* r : bodies_) {
        world_->removeRigidBody(r->body_.get());
        for (Collider* c : r->shape_.colliders()) Detach(*c);
        r->shape_.Clear();
        // These trigger proxies are also in standalone_; the loop below takes them out of Bullet.
        r->triggers_.clear();
        r->body_.reset();
        r->world_ = nullptr;
    }
    bodies_.clear();
    for (Collider* c : standalone_) {
        world_->removeCollisionObject(c->object_.get());
        c->transform().Unwatch();
        Detach(*c);
    }
    standalone_.clear();
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().GetSystem<PhysicsWorld>(); }

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!Finite(gravity)) {
        Log::Error("Physics gravity must be finite; kept the old value");
        return;
    }
    // Bullet hands the new value to every body that uses world gravity.
    world_->setGravity(ToBullet(gravity));
}

// ---- The step ------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!(fixedDeltaTime > 0.0f)) return;
    if (fixedDeltaTime != dampingStep_) {
        dampingStep_ = fixedDeltaTime;
        for (Rigidbody* r : bodies_) r->ApplyDamping(fixedDeltaTime);
    }
    SyncTransforms();
    if (HasDynamicBodies()) {
        // Variable-step mode: exactly one internal step of the given length, no interpolation.
        world_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    } else {
        // Nothing Bullet would move: only the overlaps are wanted.
        world_->DetectOverlaps(fixedDeltaTime);
    }
    dispatcher_->EndStep();
    WriteBackBodies();
    tracker_.EndStep(events_);
    // Callbacks come last: poses are written back and Bullet is out of its step, so they may move,
    // add or remove colliders and bodies.
    DeliverTriggerEvents();
}

bool PhysicsWorld::HasDynamicBodies() const {
    return std::any_of(bodies_.begin(), bodies_.end(), [](const Rigidbody* r) { return !r->isKinematic_; });
}

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody* r : bodies_) SyncBody(*r);
    // Static colliders and trigger proxies: only those whose transform (or an ancestor's) changed.
    Transform::TakeChanged(changed_);
    // object_ is empty for a collider inside a body's shape; SyncBody covers those.
    for (Transform* t : changed_)
        for (const auto& component : t->gameObject().components())
            if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->world_ == this && c->object_)
                SyncStandalone(*c);
}

// The body is posed anew when its hierarchy stamp differs from the one last seen or a move is
// pending; a pending move replaces the position but keeps the transform's rotation.
void PhysicsWorld::SyncBody(Rigidbody& r) {
    const std::uint64_t stamp = r.transform().hierarchyStamp();
    const bool moved = stamp != r.seenStamp_;
    if (moved || r.pendingMove_) {
        r.seenStamp_ = stamp;
        if (moved && BodyScaleChanged(r)) RebuildBodyShape(r, true);
        btTransform pose = r.TransformPose();
        if (r.pendingMove_) pose.setOrigin(ToBullet(*r.pendingMove_));
        btRigidBody& body = *r.body_;
        body.setWorldTransform(pose);
        ++r.tag_.poseVersion;
        // A kinematic body keeps the interpolation pose of the last step, since its velocity is
        // the difference over the step: 0.1 units in 0.02 s gives 5 units per second.
        if (!r.isKinematic_) {
            // A teleport: no sweep from the old pose, velocity kept.
            body.setInterpolationWorldTransform(pose);
            // Stored through the same conversions as in WriteBackBodies, so its exact comparison
            // finds no change for a body that stays put.
            r.writtenPosition_ = ToGlm(pose.getOrigin());
            r.writtenRotation_ = ToGlm(pose.getRotation());
        }
        world_->updateSingleAabb(&body);
    }
    // Colliders on child objects can move relative to the body, so this check does not depend on
    // the stamp.
    if (r.shape_.hasChildrenElsewhere() && r.shape_.RefreshChildPoses(r.gameObject(), r.body_->getWorldTransform())) {
        ++r.tag_.poseVersion;
        world_->updateSingleAabb(r.body_.get());
    }
}

void PhysicsWorld::SyncStandalone(Collider& c) {
    btCollisionObject* object = c.object_.get();
    if (!SameScale(AbsoluteScale(c.transform()), c.builtScale_)) {
        // New shape: take the object out while the old one is replaced, so Bullet never sees it freed.
        const int group = object->getBroadphaseHandle()->m_collisionFilterGroup;
        const int mask = object->getBroadphaseHandle()->m_collisionFilterMask;
        // Removal destroys the broadphase handle, so group and mask were read from it beforehand
        // to put the object back with the same filter.
        world_->removeCollisionObject(object);
        BuildShape(c);
        object->setCollisionShape(c.shape_.get());
        object->setWorldTransform(c.ShapeWorldPose());
        ++c.tag_.poseVersion;
        world_->addCollisionObject(object, group, mask);
        return;
    }
    object->setWorldTransform(c.ShapeWorldPose());
    ++c.tag_.poseVersion;
    world_->updateSingleAabb(object);
}

bool PhysicsWorld::BodyScaleChanged(const Rigidbody& r) const {
    for (const Collider* c : r.shape_.colliders())
        if (!SameScale(AbsoluteScale(c->transform()), c->builtScale_)) return true;
    return false;
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* r : bodies_) {
        Transform& t = r->transform();
        // The transform of a kinematic body leads, so the only thing written to it is a pending
        // move that SyncBody has already given to Bullet.
        if (r->isKinematic_) {
            if (r->pendingMove_) {
                t.SetPosition(*r->pendingMove_);
                // Taken after the write, so the next SyncBody does not mistake it for a move by
                // game code.
                r->seenStamp_ = t.hierarchyStamp();
            }
            r->pendingMove_.reset();
            continue;
        }
        r->pendingMove_.reset();
        const btTransform& pose = r->body_->getWorldTransform();
        const glm::vec3 p = ToGlm(pose.getOrigin());
        const glm::quat q = ToGlm(pose.getRotation());
        // A body at rest leaves its transform (and everything below it) untouched.
        if (p != r->writtenPosition_ || q != r->writtenRotation_) {
            t.SetPosition(p);
            t.SetRotation(q);
            r->writtenPosition_ = p;
            r->writtenRotation_ = q;
        }
        r->seenStamp_ = t.hierarchyStamp();
    }
}

// ---- Triggers ------------------------------------------------------------------------------------

Collider* PhysicsWorld::LiveCollider(Handle handle) const {
    // The casts are unchecked, so the handle must be a collider's. A collider that was removed
    // from this world or is queued for destruction counts as gone.
    auto* c = static_cast<Collider*>(static_cast<Component*>(HandleTable::Resolve(handle)));
    if (!c || c->world_ != this || c->gameObject().destroyQueued()) return nullptr;
    return c;
}

namespace {
// True when a component of the collider's object, or of its body's object, defines OnTriggerStay:
// stays come every step for every overlapping pair, and most objects ignore them.
bool HearsStays(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->triggerHandlers().stay) return true;
    return false;
}

bool HearsStays(const Collider& c) {
    const Rigidbody* body = c.attachedRigidbody();
    return HearsStays(c.gameObject()) ||
           (body && &body->gameObject() != &c.gameObject() && HearsStays(body->gameObject()));
}
}  // namespace

void PhysicsWorld::DeliverTriggerEvents() {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const TriggerTracker::Event e = events_[i];
        // Asked per event: a callback may just have added the first listener.
        if (e.phase == TriggerTracker::Phase::Stay && Component::stayHandlerCount() == 0) continue;
        // Each side is looked up again before it is told: a callback may have taken either out.
        Collider* first = LiveCollider(e.first);
        Collider* second = LiveCollider(e.second);
        if (!first || !second) continue;
        if (e.phase == TriggerTracker::Phase::Stay && !HearsStays(*first) && !HearsStays(*second)) continue;
        Notify(e.phase, *first, *second);
        first = LiveCollider(e.first);
        second = LiveCollider(e.second);
        if (!first || !second) continue;
        Notify(e.phase, *second, *first);
    }
}

namespace {
void NotifyObject(GameObject& object, TriggerTracker::Phase phase, Collider& other) {
    if (object.destroyQueued() || !object.activeInHierarchy()) return;
    const auto& components = object.components();
    // By index: a callback may add components (they are told too; the list may reallocate).
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Reallocation moves the list's smart pointers, not the components, so this pointer stays
        // good through the callback.
        Component* c = components[i].get();
        const Component::TriggerHandlers& handles = c->triggerHandlers();
        switch (phase) {
            case TriggerTracker::Phase::Enter:
                if (handles.enter) Guarded("OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
                break;
            case TriggerTracker::Phase::Stay:
                if (handles.stay) Guarded("OnTriggerStay", [&] { c->OnTriggerStay(other); });
                break;
            case TriggerTracker::Phase::Exit:
                if (handles.exit) Guarded("OnTriggerExit", [&] { c->OnTriggerExit(other); });
                break;
        }
    }
}
}  // namespace

void PhysicsWorld::Notify(TriggerTracker::Phase phase, Collider& self, Collider& other) {
    GameObject& object = self.gameObject();
    // Read before the first callbacks, as one of them may unbind the collider and clear body_.
    GameObject* bodyObject = self.body_ ? &self.body_->gameObject() : nullptr;
    NotifyObject(object, phase, other);
    // Without the comparison a collider on the body's own object would have its components told
    // twice.
    if (bodyObject && bodyObject != &object) NotifyObject(*bodyObject, phase, other);
}

// ---- Raycast -------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit* hit,
                           bool hitTriggers) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Error("Physics::Raycast needs a finite origin and direction and a distance");
        return false;
    }
    const float length = glm::length(direction);
    if (length < 1e-8f) {
        Log::Error("Physics::Raycast needs a non-zero direction");
        return false;
    }
    if (!(maxDistance > 0.0f)) return false;
    const float reach = std::min(maxDistance, kLongestRay);
    SyncTransforms();
    const glm::vec3 unit = direction / length;
    const btVector3 from = ToBullet(origin - unit * kRayStartSlack);
    const btVector3 to = ToBullet(origin + unit * reach);
    ColliderRayCallback callback(from, to, hitTriggers);
    world_->rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    if (hit) {
        hit->collider = callback.collider();
        hit->point = ToGlm(callback.point());
        const btVector3& n = callback.normal();
        hit->normal = n.length2() > 0 ? ToGlm(n.normalized()) : glm::vec3(0.0f);
        // The fraction covers the slack too. With reach 10, a surface 4 ahead is at 4.01 of 10.01,
        // which gives 4; one 0.005 behind the origin gives -0.005, reported as 0.
        hit->distance = std::max(0.0f, callback.m_closestHitFraction * (reach + kRayStartSlack) - kRayStartSlack);
    }
    return true;
}

// ---- Colliders -----------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    BuildShape(c);
    Bind(c, true);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.world_ != this) return;
    tracker_.Forget(c.handle());
    Unbind(c);
    Detach(c);
}

void PhysicsWorld::RefreshCollider(Collider& c) {
    if (c.world_ != this) return;
    // The old binding goes first: BuildShape frees the shape it uses, and a changed trigger flag
    // can lead to another kind of binding.
    Unbind(c);
    BuildShape(c);
    Bind(c, true);
}

// Clears the collider's own side; taking it out of Bullet and out of the lists is the caller's
// part. The object goes before the shape it points to.
void PhysicsWorld::Detach(Collider& c) {
    c.object_.reset();
    c.shape_.reset();
    c.binding_ = Collider::Binding::None;
    c.body_ = nullptr;
    c.tag_ = PhysicsTag{};
    c.world_ = nullptr;
}

// Replacing shape_ frees the old shape, so whatever used it must be out of the Bullet world by
// now. builtScale_ is what later syncs compare against.
void PhysicsWorld::BuildShape(Collider& c) {
    c.builtScale_ = AbsoluteScale(c.transform());
    c.shape_ = c.CreateShape(c.builtScale_);
}

// The nearest body wins, starting at the object itself. Bodies whose world_ is not this world are
// passed over, which AddBody and RemoveBody rely on when they hand colliders from one body to
// another.
Rigidbody* PhysicsWorld::FindOwningBody(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* r = dynamic_cast<Rigidbody*>(component.get()); r && r->world_ == this) return r;
    return nullptr;
}

// Gives a collider its owner and binding: a solid one under a body joins the body's shape, a
// trigger under a body becomes a kinematic proxy, and the rest become static objects. Pass false
// for rebuildOwner when the caller rebuilds the owner's shape itself.
void PhysicsWorld::Bind(Collider& c, bool rebuildOwner) {
    Rigidbody* owner = FindOwningBody(c.gameObject());
    c.body_ = owner;
    // Filled in before the object enters the world, because the Bullet side reads the tag through
    // its address.
    c.tag_ = PhysicsTag{.collider = &c, .body = owner, .shape = nullptr, .trigger = c.isTrigger_, .dynamic = false};
    if (owner && !c.isTrigger_) {
        c.binding_ = Collider::Binding::Compound;
        owner->shape_.Add(c);
        if (rebuildOwner) RebuildBodyShape(*owner);
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    object->setUserPointer(&c.tag_);
    int flags = owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setWorldTransform(c.ShapeWorldPose());
    // Bullet skips a pair when both sides are inactive, so the proxy must not fall asleep.
    if (owner) object->setActivationState(DISABLE_DEACTIVATION);
    c.object_ = std::move(object);
    if (owner) {
        c.binding_ = Collider::Binding::Proxy;
        owner->triggers_.push_back(&c);
        world_->addCollisionObject(c.object_.get(), CollisionGroup::Kinematic, CollisionGroup::All);
    } else {
        c.binding_ = Collider::Binding::Static;
        world_->addCollisionObject(c.object_.get(), CollisionGroup::Static, CollisionGroup::StaticMask);
    }
    c.standaloneIndex_ = standalone_.size();
    standalone_.push_back(&c);
    c.transform().Watch();
}

// Undoes Bind but keeps world_, shape_ and builtScale_, so Bind can follow at once.
void PhysicsWorld::Unbind(Collider& c) {
    switch (c.binding_) {
        case Collider::Binding::Compound:
            if (c.body_) {
                c.body_->shape_.Remove(c);
                RebuildBodyShape(*c.body_);
            }
            break;
        case Collider::Binding::Static:
        case Collider::Binding::Proxy: {
            world_->removeCollisionObject(c.object_.get());
            c.object_.reset();
            c.transform().Unwatch();
            const std::size_t i = c.standaloneIndex_;
            // Swap with the last entry: taking index 0 of three puts entry 2 there and corrects
            // its stored index. When the collider is itself last, this changes nothing before the
            // pop.
            standalone_[i] = standalone_.back();
            standalone_[i]->standaloneIndex_ = i;
            standalone_.pop_back();
            if (c.body_) std::erase(c.body_->triggers_, &c);
            break;
        }
        case Collider::Binding::None:
            break;
    }
    c.binding_ = Collider::Binding::None;
    c.body_ = nullptr;
    c.tag_ = PhysicsTag{};
}

// ---- Bodies --------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& r) {
    if (r.world_) return;
    // Set before the search below, since FindOwningBody accepts a body only when it is in this
    // world.
    r.world_ = this;
    r.depth_ = DepthOf(r.gameObject());
    // Colliders already in the world that now belong to this body move into it.
    std::vector<Collider*> adopted;
    for (Collider* c : r.gameObject().GetComponentsInChildren<Collider>()) {
        if (c->world_ != this || c->body_ == &r || FindOwningBody(c->gameObject()) != &r) continue;
        Unbind(*c);
        adopted.push_back(c);
    }
    // No rebuild per collider: the Bullet body does not exist yet, and one Rebuild follows.
    for (Collider* c : adopted) Bind(*c, false);
    const btTransform pose = r.TransformPose();
    r.shape_.Rebuild(r.gameObject(), pose);
    r.CreateBody();
    r.seenStamp_ = r.transform().hierarchyStamp();
    r.writtenPosition_ = ToGlm(pose.getOrigin());
    r.writtenRotation_ = ToGlm(pose.getRotation());
    InsertBody(r);
    AddToBullet(r);
}

void PhysicsWorld::InsertBody(Rigidbody& r) {
    // Parents come before their descendants, so writing a parent's pose back cannot displace a
    // child already written. Equal depths keep their order of arrival: a new depth 1 among 0, 1, 2
    // goes just before the 2.
    auto at = std::upper_bound(bodies_.begin(), bodies_.end(), r.depth_,
                               [](int depth, const Rigidbody* other) { return depth < other->depth_; });
    bodies_.insert(at, &r);
}

void PhysicsWorld::AddToBullet(Rigidbody& r) {
    const int group = r.isKinematic_ ? CollisionGroup::Kinematic : CollisionGroup::Dynamic;
    world_->addRigidBody(r.body_.get(), group, CollisionGroup::All);
    // Bullet's addRigidBody gives a dynamic body the world's gravity, so ApplyGravity has to come
    // after it.
    r.ApplyGravity(world_->getGravity());
}

void PhysicsWorld::RemoveBody(Rigidbody& r) {
    if (r.world_ != this) return;
    // The velocities live in the Bullet body, which is freed below, so they are saved on the
    // component.
    r.velocity_ = ToGlm(r.body_->getLinearVelocity());
    r.angularVelocity_ = ToGlm(r.body_->getAngularVelocity());
    world_->removeRigidBody(r.body_.get());
    std::erase(bodies_, &r);
    // From here FindOwningBody passes this body over and RebuildBodyShape returns at once, so the
    // colliders can be rebound one by one.
    r.world_ = nullptr;
    // Its colliders stay in the world: they join the next body up, or become static.
    std::vector<Collider*> moving = r.shape_.colliders();
    // The loop works on a copy, because Unbind erases from both of the body's lists.
    moving.insert(moving.end(), r.triggers_.begin(), r.triggers_.end());
    for (Collider* c : moving) {
        Unbind(*c);
        Bind(*c, true);
    }
    r.shape_.Clear();
    r.triggers_.clear();
    r.body_.reset();
    r.pendingMove_.reset();
}

void PhysicsWorld::RefreshBodyType(Rigidbody& r) {
    if (r.world_ != this) return;
    // The broadphase group is fixed when a body is added, so a change of type needs it out and in
    // again.
    world_->removeRigidBody(r.body_.get());
    r.ApplyType();
    AddToBullet(r);
    // A kinematic body does not keep these up to date, so they are set to the present pose before
    // WriteBackBodies compares with them.
    r.writtenPosition_ = ToGlm(r.body_->getWorldTransform().getOrigin());
    r.writtenRotation_ = ToGlm(r.body_->getWorldTransform().getRotation());
}

// Replaces the shape of an existing Bullet body and takes its pose from the transform. With
// rescaleColliders, colliders whose scale changed are remade first. Does nothing for a body out of
// the world.
void PhysicsWorld::RebuildBodyShape(Rigidbody& r, bool rescaleColliders) {
    if (r.world_ != this || !r.body_) return;
    // The old compound and child shapes may be freed below, so the body must be out of Bullet
    // meanwhile.
    world_->removeRigidBody(r.body_.get());
    if (rescaleColliders)
        for (Collider* c : r.shape_.colliders())
            if (!SameScale(AbsoluteScale(c->transform()), c->builtScale_)) BuildShape(*c);
    const btTransform pose = r.TransformPose();
    r.shape_.Rebuild(r.gameObject(), pose);
    r.body_->setCollisionShape(r.shape_.shape());
    r.body_->setWorldTransform(pose);
    ++r.tag_.poseVersion;
    if (!r.isKinematic_) {
        r.body_->setMassProps(r.mass_, r.shape_.Inertia(r.mass_));
        r.body_->updateInertiaTensor();
    }
    AddToBullet(r);
}

}  // namespace engine
