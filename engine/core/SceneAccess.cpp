/*
 * Finds the first object, depth first, that matches a name or path end among the roots ForEachRoot
 * supplies, or returns null.
 */
#include "engine/core/SceneAccess.h"

namespace engine {

namespace {
GameObject* Search(GameObject& o, std::string_view wanted, bool includeInactive) {
    // An inactive object hides its whole subtree, so its children are not tried.
    if (!includeInactive && !o.activeInHierarchy()) return nullptr;
    if (o.MatchesPath(wanted)) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* hit = Search(*o.child(i), wanted, includeInactive)) return hit;
    return nullptr;
}
}  // namespace

GameObject* FindObject(std::string_view name, bool includeInactive) {
    GameObject* found = nullptr;
    ForEachRoot([&](GameObject& root) {
        // The callback cannot stop the iteration, so this check keeps the first hit and spares
        // later roots the search.
        if (!found) found = Search(root, name, includeInactive);
    });
    return found;
}

}  // namespace engine
