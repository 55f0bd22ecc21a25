#pragma once
#include <compare>
#include <vector>

namespace engine {

class GameObject;

// Where a UI element sits in the drawing order; a greater order draws later, on top.
// Root canvases order by sortingOrder; then persistent objects draw behind the active scene's
// (a kept background must not cover a level's buttons); then depth first hierarchy order, parents
// before their children and earlier siblings before later ones.
struct DrawOrder {
    int sortingOrder = 0;
    int sceneRank = 0;      // 0 persistent, 1 active scene
    std::vector<int> path;  // sibling indices from the scene root down to the object

    auto operator<=>(const DrawOrder&) const = default;
    bool operator==(const DrawOrder&) const = default;

    static DrawOrder Of(const GameObject& object);
};

}  // namespace engine
