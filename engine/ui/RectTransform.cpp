/*
 * Works out where UI elements land on the screen. FrameOf climbs the parents until it meets a root
 * canvas or runs out of objects, then derives each child's frame from its parent's on the way
 * back. Nothing is cached, so a query reflects the current fields and costs more the deeper the
 * object sits.
 */
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

glm::vec2 RectTransform::LocalSize() const { return FrameOf(&gameObject()).size; }

Rect RectTransform::ScreenRect() const { return ToRect(FrameOf(&gameObject())); }

Rect RectTransform::ScreenRectOf(const GameObject& object) { return ToRect(FrameOf(&object)); }

// A mirrored element has a negative scale; callers get its magnitude.
glm::vec2 RectTransform::PixelsPerUnitOf(const GameObject& object) { return glm::abs(FrameOf(&object).scale); }

RectTransform::Frame RectTransform::ScreenFrame() {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return Frame{screen * 0.5f, glm::vec2(1.0f), screen, glm::vec2(0.5f)};
}

RectTransform::Frame RectTransform::FrameOf(const GameObject* object) {
    if (!object) return ScreenFrame();
    const RectTransform* rt = object->GetComponent<RectTransform>();
    if (!rt) return FrameOf(object->parent());
    if (Canvas::IsRoot(*object)) {
        // A scaled canvas spans the screen in units of its scaler: fewer, larger units.
        Frame screen = ScreenFrame();
        const float factor = CanvasScaler::FactorOf(*object, screen.size);
        screen.pivot = rt->pivot;
        // Must come before the size is divided, because this position is in pixels. With factor 2,
        // a 1600 x 900 screen becomes 800 x 450 units at scale 2.
        screen.pivotOnScreen = screen.size * rt->pivot;
        screen.scale = glm::vec2(factor);
        screen.size /= factor;
        return screen;
    }
    const Frame parent = FrameOf(object->parent());
    const glm::vec2 size = parent.size * (rt->anchorMax - rt->anchorMin) + rt->sizeDelta;
    // Positions inside the parent are measured from its pivot, so its lower left corner lies at
    // minus pivot times size.
    const glm::vec2 parentMin = -parent.pivot * parent.size;
    // For a parent 200 wide with pivot 0.5, anchors 0 and 1 and an own pivot of 0.25 give -100 +
    // 200 * 0.25 = -50.
    const glm::vec2 anchorPoint = parentMin + parent.size * glm::mix(rt->anchorMin, rt->anchorMax, rt->pivot);
    const glm::vec2 pivotInParent = anchorPoint + rt->anchoredPosition;
    const glm::vec3& s = object->transform.localScale();
    // The offset uses the parent's scale alone; the element's own scale joins in only for what
    // lies inside it, which keeps its pivot in place.
    return Frame{parent.pivotOnScreen + parent.scale * pivotInParent, parent.scale * glm::vec2(s.x, s.y), size,
                 rt->pivot};
}

Rect RectTransform::ToRect(const Frame& frame) {
    // Negative sizes or scales flip the corners; the rectangle is the box they span.
    const glm::vec2 a = frame.pivotOnScreen - frame.scale * frame.pivot * frame.size;
    const glm::vec2 b = a + frame.scale * frame.size;
    return Rect{glm::min(a, b), glm::abs(b - a)};
}

}  // namespace engine
