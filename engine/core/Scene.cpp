/*
 * Owns the root objects of a scene and walks the trees below them. Create appends a root or leaves
 * the work to the parent's AddChild, while AdoptRoot and ReleaseRoot move a whole tree in or out.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

// Defined here, where GameObject is complete, as destroying the unique_ptrs in roots_ requires.
Scene::~Scene() = default;

GameObject* Scene::Create(std::string objectName, GameObject* parent) {
    if (parent) return parent->AddChild(std::move(objectName));
    auto object = std::make_unique<GameObject>(std::move(objectName), this);
    GameObject* raw = object.get();
    roots_.push_back(std::move(object));
    return raw;
}

namespace {
GameObject* FindIn(const GameObject& object, std::string_view wanted) {
    if (object.MatchesPath(wanted)) return const_cast<GameObject*>(&object);
    for (const auto& child : object.children())
        if (GameObject* hit = FindIn(*child, wanted)) return hit;
    return nullptr;
}

void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    // By index: a visitor may append children.
    for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.child(i), visit);
}
}  // namespace

GameObject* Scene::FindByName(std::string_view objectName) const {
    for (const auto& root : roots_)
        if (GameObject* hit = FindIn(*root, objectName)) return hit;
    return nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    // By index, with the size read again each round: a root appended by the visitor is visited
    // too, and growth of the vector invalidates nothing. Removing the current root would shift the
    // next into its place and skip it.
    for (std::size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], visit);
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    // A std::function because the lambda has to call itself. Each node stores its own scene
    // pointer, so the whole subtree is rewritten, not just the root.
    std::function<void(GameObject&)> rehome = [&](GameObject& o) {
        o.scene_ = this;
        for (const auto& c : o.children_) rehome(*c);
    };
    rehome(*object);
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [object](const auto& r) { return r.get() == object; });
    // An object that is not a root here yields null and leaves the list as it was.
    if (it == roots_.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

}  // namespace engine
