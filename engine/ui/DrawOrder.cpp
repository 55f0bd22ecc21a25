/*
 * Builds the key that sorts UI elements by drawing order, from the root canvas, the scene and the
 * sibling indices.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

DrawOrder DrawOrder::Of(const GameObject& object) {
    DrawOrder order;
    if (const Canvas* root = Canvas::RootOf(object)) order.sortingOrder = root->sortingOrder;
    Engine* engine = Engine::TryCurrent();
    const bool persistent = engine && object.scene() == &engine->persistentScene();
    order.sceneRank = persistent ? 0 : 1;
    for (const GameObject* o = &object; o; o = o->parent()) order.path.push_back(o->siblingIndex());
    // Paths compare from the front, so the scene root must come first; a parent at {2} then sorts
    // before its child at {2, 0}.
    std::reverse(order.path.begin(), order.path.end());
    return order;
}

}  // namespace engine
