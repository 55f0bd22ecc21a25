/*
 * Keeps the object tree and its ownership: a parent owns its children, the scene owns its roots,
 * and parent_ and scene_ are plain back pointers. Reparenting detaches the object as an owned
 * pointer and hands that to the new list. The effective active state is cached in each object and
 * pushed down the tree when a switch or a new parent changes it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene* owningScene) : name(std::move(objectName)), scene_(owningScene) {}

GameObject::~GameObject() {
    // Children first, then components, so a component destructor never sees a half-gone subtree.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

int GameObject::siblingIndex() const {
    // The siblings of a root are the other roots of its scene.
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Follows the path one name at a time, starting at the children: "Body/Arm" takes the child Body,
// then its child Arm. The first sibling with a matching name is final. If two children are called
// Body and only the second has an Arm, the result is null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // The walk still stands on this object only when the path was empty, which counts as not
    // found.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::AddChild(std::string childName) {
    auto object = std::make_unique<GameObject>(std::move(childName), scene_);
    GameObject* raw = object.get();
    raw->parent_ = this;
    // The cached state is copied directly, so a child added under an inactive parent starts
    // inactive without a callback from here.
    raw->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(object));
    return raw;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

bool GameObject::MatchesPath(std::string_view wanted) const {
    if (name == wanted) return true;
    if (wanted.find('/') == std::string_view::npos) return false;
    const std::string path = Path();
    if (path.size() < wanted.size()) return false;
    // A longer path matches as a tail that begins at a whole name. For "Root/Body/Arm", "Body/Arm"
    // starts at 5, just after a slash, and matches; "dy/Arm" starts at 7, after an "o", and does
    // not.
    const std::size_t start = path.size() - wanted.size();
    return path.compare(start, wanted.size(), wanted) == 0 && (start == 0 || path[start - 1] == '/');
}

// Hands ownership to the caller; dropping the result destroys the object. The transform is told
// first, while parent_ still points at the old parent.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    std::unique_ptr<GameObject> owned;
    transform.LeavingParent();
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
        if (it != list.end()) {
            // Moved out before the erase, which would otherwise delete this object.
            owned = std::move(*it);
            list.erase(it);
        }
    } else if (scene_) {
        owned = scene_->ReleaseRoot(this);
    }
    parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose must be read before detaching, while the old parent still applies.
    const glm::vec3 worldPos = transform.position();
    const glm::quat worldRot = transform.rotation();
    std::unique_ptr<GameObject> owned = DetachFromParent();
    if (!owned) return;
    if (newParent) {
        parent_ = newParent;
        if (newParent->scene_ != scene_) {
            // The whole subtree takes the new scene pointer, since each object holds its own.
            std::function<void(GameObject&)> rehome = [&](GameObject& o) {
                o.scene_ = newParent->scene_;
                for (auto& c : o.children_) rehome(*c);
            };
            rehome(*this);
        }
        newParent->children_.push_back(std::move(owned));
        transform.JoinedParent();
    } else {
        // An object that loses its parent becomes a root of the scene it is already in.
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    transform.Touch();
    // The new parent may differ in active state from the old one.
    RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Stopping here spares the subtree: a child switched off itself stays off when its parent
    // turns on, and nothing below it is visited.
    if (now == activeInHierarchy_) return;
    // Stored before the recursion, because the children compute their state from this value.
    activeInHierarchy_ = now;
    const Handle self = handle();
    if (Engine* engine = Engine::TryCurrent()) engine->OnActiveInHierarchyChanged(*this, now);
    // A callback may have destroyed this object; deferred destruction makes that rare but possible
    // at teardown.
    if (!HandleTable::Resolve(self)) return;
    // An index, with the size read again each round, holds up if a callback adds children and the
    // vector reallocates.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the engine hears of the component.
    raw->owner_ = this;
    if (raw->triggerHandlers_.stay) ++Component::stayHandlers_;
    components_.push_back(std::move(component));
    if (Engine* engine = Engine::TryCurrent()) engine->OnComponentAttached(raw);
}

}  // namespace engine
