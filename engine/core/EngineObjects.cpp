/*
 * Takes components from attachment to destruction. Activation goes through one function that
 * delivers Awake and OnEnable and queues Start; while a construction is open, new components wait
 * in a queue until its outermost end. Destroy requests are queued too, and the end-of-frame flush
 * delivers the last callbacks, removes the component from the phase lists and the scheduler, then
 * frees it. The queues hold handles rather than pointers, since a callback may remove a target
 * before its turn.
 */
#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace engine {

using internal::kTimeEpsilon;
using internal::ResolveComponent;

// ---- Components: activation ---------------------------------------------------------------------

void Engine::OnComponentAttached(Component* c) {
    // Listed even while inactive: the phase loop skips a component until OnEnable has been
    // delivered and it has started.
    if (c->wantsUpdate_) updaters_.push_back(c);
    if (c->wantsFixedUpdate_) fixedUpdaters_.push_back(c);
    if (c->wantsLateUpdate_) lateUpdaters_.push_back(c);
    if (constructionDepth_ > 0) {
        constructionQueue_.push_back(c->handle());
        return;
    }
    ActivateIfReady(c);
}

void Engine::EndConstruction() {
    // Only the outermost end activates: with two nested constructions the depth goes 2, 1, 0, and
    // the queue is drained at 0.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    std::vector<Handle> queue;
    // Swapped out first, so an Awake that opens its own construction fills a fresh queue instead
    // of changing the one being walked.
    queue.swap(constructionQueue_);
    for (Handle h : queue)
        if (Component* c = ResolveComponent(h)) ActivateIfReady(c);
}

void Engine::ActivateIfReady(Component* c) {
    if (c->destroyQueued_ || !c->owner_->activeInHierarchy_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded("Awake", [&] { c->Awake(); });
        // Awake may have destroyed this component or switched its object off; OnEnable must then
        // not follow.
        if (c->destroyQueued_ || !c->owner_->activeInHierarchy_) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Guarded("OnEnable", [&] { c->OnEnable(); });
        // Start comes once in a lifetime, so enabling again queues nothing, and a component
        // toggled before its Start is not queued twice.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStarts_.push_back(c->handle());
        }
    }
}

void Engine::Deactivate(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Guarded("OnDisable", [&] { c->OnDisable(); });
}

void Engine::OnActiveInHierarchyChanged(GameObject& object, bool nowActive) {
    // Components still waiting for the end of a construction are activated there.
    const Handle objectHandle = object.handle();
    // By index, with the size read again each time, because a callback may add components to this
    // object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (nowActive) {
            if (constructionDepth_ > 0 && !c->awoken_) continue;
            ActivateIfReady(c);
        } else {
            Deactivate(c);
            StopRoutinesOf(c);
        }
        if (!HandleTable::Resolve(objectHandle)) return;
    }
}

void Engine::OnEnabledChanged(Component* c) {
    if (c->enabled_) {
        if (constructionDepth_ > 0 && !c->awoken_) return;
        ActivateIfReady(c);
    } else {
        Deactivate(c);
    }
}

GameObject* Engine::Instantiate(const std::function<void(GameObject&)>& build, GameObject* parent, std::string name) {
    Scene* scene = parent ? parent->scene() : activeScene_.get();
    if (!scene) {
        Log::Error("Instantiate: no scene is loaded");
        return nullptr;
    }
    BeginConstruction();
    GameObject* object = scene->Create(std::move(name), parent);
    Guarded("Instantiate", [&] { build(*object); });
    EndConstruction();
    return object;
}

// ---- Destruction --------------------------------------------------------------------------------

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyQueued_) return;
    if (delay > 0.0f) {
        // The object is not marked yet, so an immediate Destroy can still overtake this one. At
        // time 5 with a delay of 2 it falls due at 7.
        delayedDestroys_.push_back({object->handle(), time_.time + delay});
        return;
    }
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object->handle());
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    destroyQueue_.push_back(component->handle());
}

void Engine::FlushDestroys() {
    if (!delayedDestroys_.empty()) {
        for (auto& d : delayedDestroys_) {
            if (d.due > time_.time + kTimeEpsilon) continue;
            if (auto* o = static_cast<GameObject*>(HandleTable::Resolve(d.object))) Destroy(o);
            // An empty handle marks the entry as handled for the erase below.
            d.object = {};
        }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.object.index == 0; });
    }
    // OnDestroy may destroy more; those go in the same flush.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        std::vector<Handle> batch;
        // Requests made by callbacks land in the emptied queue and form the next round; whatever
        // is left after 16 rounds waits for the next frame's flush.
        batch.swap(destroyQueue_);
        for (Handle h : batch) {
            Object* target = HandleTable::Resolve(h);
            if (!target) continue;
            if (auto* o = dynamic_cast<GameObject*>(target))
                DestroyObjectNow(o);
            else if (auto* c = dynamic_cast<Component*>(target))
                DestroyComponentNow(c);
        }
    }
}

void Engine::ForgetComponent(Component* c) {
    auto forget = [&](std::vector<Component*>& list) {
        auto it = std::find(list.begin(), list.end(), c);
        // Nulled, not erased: a phase may be walking this list by index, and erasing would shift
        // its entries. The frame loop compacts later.
        if (it != list.end()) {
            *it = nullptr;
            listsDirty_ = true;
        }
    };
    if (c->wantsUpdate_) forget(updaters_);
    if (c->wantsFixedUpdate_) forget(fixedUpdaters_);
    if (c->wantsLateUpdate_) forget(lateUpdaters_);
    StopRoutinesOf(c);
    CancelCalls(c, nullptr);
}

void Engine::DestroyComponentNow(Component* c) {
    Deactivate(c);
    if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    ForgetComponent(c);
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyObjectNow(GameObject* object) {
    const Handle handle = object->handle();
    object->destroyQueued_ = true;
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        // Marking descendants makes a later Destroy on them, from a callback below, return at
        // once.
        o->destroyQueued_ = true;
        subtree.push_back(o);
        for (auto& ch : o->children_) collect(ch.get());
    };
    collect(object);
    // Separate passes, so every OnDisable in the subtree comes before the first OnDestroy, and no
    // component is freed while callbacks still run.
    for (GameObject* o : subtree)
        for (auto& c : o->components_) Deactivate(c.get());
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    for (GameObject* o : subtree)
        for (auto& c : o->components_) ForgetComponent(c.get());
    if (!HandleTable::Resolve(handle)) return;
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
    owned.reset();
}

}  // namespace engine
