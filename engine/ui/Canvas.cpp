/*
 * Walks from an object up through its parents to tell which canvas heads its tree and whether that
 * tree is shown.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Canvas::IsRoot(const GameObject& object) {
    if (!object.GetComponent<Canvas>()) return false;
    const GameObject* parent = object.parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // Each canvas met higher up replaces the last, so the walk must reach the top before the
    // answer is known.
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::Shows(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (!c->enabled()) return false;
    return true;
}

}  // namespace engine
