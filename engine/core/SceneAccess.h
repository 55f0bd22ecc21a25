#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Object creation, destruction and scene-wide lookup for game code. Lookups search the active
// scene and the persistent objects; they walk the tree, so call them at start-up, not per frame.

inline GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
    Engine& e = Engine::Current();
    Scene* scene = parent ? parent->scene() : e.activeScene();
    return scene ? scene->Create(std::move(name), parent) : nullptr;
}

inline GameObject* Instantiate(const std::function<void(GameObject&)>& build, GameObject* parent = nullptr,
                               std::string name = "Instance") {
    return Engine::Current().Instantiate(build, parent, std::move(name));
}

inline void Destroy(GameObject* object, float delay = 0.0f) { Engine::Current().Destroy(object, delay); }
inline void Destroy(Component* component) { Engine::Current().Destroy(component); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

template <typename Fn>
void ForEachRoot(Fn&& fn) {
    Engine& e = Engine::Current();
    if (Scene* s = e.activeScene())
        for (std::size_t i = 0; i < s->roots().size(); ++i) fn(*s->roots()[i]);
    Scene& p = e.persistentScene();
    for (std::size_t i = 0; i < p.roots().size(); ++i) fn(*p.roots()[i]);
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachRoot([&](GameObject& root) {
        if (!found) found = root.GetComponentInChildren<T>(includeInactive);
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> all;
    ForEachRoot([&](GameObject& root) {
        auto some = root.GetComponentsInChildren<T>(includeInactive);
        all.insert(all.end(), some.begin(), some.end());
    });
    return all;
}

// An active object by name (or by the end of its path, "Panel/Close").
GameObject* FindObject(std::string_view name, bool includeInactive = false);

}  // namespace engine
