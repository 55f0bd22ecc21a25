/*
 * Models one node of a scene tree, which owns its children and components through unique_ptr and
 * keeps plain pointers back to its parent and scene. AddComponent builds a component, records
 * which callbacks its class overrides and hands ownership to Attach. The component searches match
 * by dynamic_cast, pass over components queued for destruction, and either recurse through
 * children_ or climb parent_. Scene and Engine are friends and can reach the private links
 * directly, so a move must keep parent_, children_ and scene_ in agreement.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene tree. It owns its components and its children, in order: content and
// game code address children by index.
class GameObject final : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    // Built from a reference to this object before scene_, parent_ and the lists below are
    // initialized, since members initialize in declaration order. Its constructor may keep the
    // reference but must not read those members.
    Transform transform{*this};

    Scene* scene() const { return scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view t) const { return tag == t; }
    void SetActive(bool active);
    bool destroyQueued() const { return destroyQueued_; }

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    int siblingIndex() const;
    // A child by name, or a path of names separated by '/'; inactive children count.
    GameObject* Find(std::string_view path) const;
    // Moves this object under `newParent` (nullptr: a root of its scene), appended last.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    GameObject* AddChild(std::string childName);
    std::string Path() const;
    // True when `nameOrPathEnd` is this object's name or the end of its path ("Panel/Close").
    bool MatchesPath(std::string_view nameOrPathEnd) const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        // &T::Update has a Component member pointer type while T merely inherits it, and another
        // type once T or a class in between declares its own, so the override shows at compile
        // time. An overloaded or inaccessible Update in T does not compile here.
        raw->wantsUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        raw->wantsFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
        raw->wantsLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        using TriggerCallback = void (Component::*)(Collider&);
        // The same test for each trigger phase: a class that declares just OnTriggerEnter gets
        // enter true, stay and exit false.
        raw->triggerHandlers_ = {.enter = !std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCallback>,
                                 .stay = !std::is_same_v<decltype(&T::OnTriggerStay), TriggerCallback>,
                                 .exit = !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCallback>};
        // The flags are set first so Attach already sees them. raw stays valid because moving a
        // unique_ptr leaves the component at its address.
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        // T may also be a base class or interface, as the cast tests the runtime type.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive objects are skipped unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive start object ends the search even if it holds a T itself; deeper down, the
        // same test drops the whole subtree.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        // Active state is not consulted on the way up, unlike in the downward searches.
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class Scene;
    friend class Engine;

    // Appends to one vector shared by the whole recursion, so no level has to merge the results of
    // its children.
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
        for (const auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    // Ownership passes to the caller: letting the returned pointer lapse destroys this object and
    // its subtree.
    std::unique_ptr<GameObject> DetachFromParent();

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Stored rather than worked out from the ancestors on each query, so it must be refreshed when
    // the active state or the parent changes.
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
};

// Defined here because the body needs the complete GameObject type.
template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
