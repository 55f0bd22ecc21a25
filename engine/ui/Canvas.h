#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Root of a UI tree, drawn as a screen-space overlay on top of the 3D view. A root canvas covers
// the whole screen. Trees are drawn in sortingOrder (higher on top); a canvas nested in another
// draws in hierarchy order within its root, and its own sortingOrder is not used. Disabling the
// component hides its tree and takes it out of hit tests.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    // True when the object carries a Canvas and none of its ancestors does.
    static bool IsRoot(const GameObject& object);
    // The outermost canvas on the object or above it; nullptr outside any canvas.
    static Canvas* RootOf(const GameObject& object);
    // False when a disabled canvas on the object or above it hides it.
    static bool Shows(const GameObject& object);
};

}  // namespace engine
