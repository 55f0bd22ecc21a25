#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// Layout of a UI element inside its parent's rectangle.
//
// Anchors are fractions (0..1) of the parent rectangle. The element's size is
// parentSize * (anchorMax - anchorMin) + sizeDelta, so equal anchors give a fixed size of
// sizeDelta and anchors 0..1 stretch with the parent. The pivot (a fraction of the element's own
// size) sits at the anchor reference point (the point of the anchor box at the pivot's fraction)
// plus anchoredPosition.
//
// A root Canvas's rectangle is the whole screen, whatever its own fields say, in the units of
// its CanvasScaler if it has one. An object
// without a RectTransform passes its parent's rectangle through. The local scale (x, y) of
// elements scales them and their children about their pivots; positions and rotations of the
// Transform play no part in UI layout.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();
    // Size in the element's own units, before any scale.
    glm::vec2 LocalSize() const;
    // Where the element is drawn, in screen pixels.
    Rect ScreenRect() const;

    // The rectangle an object occupies: its RectTransform's, else its nearest ancestor's, else the screen.
    static Rect ScreenRectOf(const GameObject& object);
    // Screen pixels per local unit of the object (canvas scaler and local scales included):
    // what a text's font size is multiplied by on screen.
    static glm::vec2 PixelsPerUnitOf(const GameObject& object);

private:
    // An element's own coordinate system mapped onto the screen.
    struct Frame {
        glm::vec2 pivotOnScreen;  // screen position of the element's pivot
        glm::vec2 scale;          // screen pixels per local unit
        glm::vec2 size;           // local size
        glm::vec2 pivot;
    };
    static Frame FrameOf(const GameObject* object);
    static Frame ScreenFrame();
    static Rect ToRect(const Frame& frame);
};

}  // namespace engine
