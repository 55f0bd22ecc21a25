#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A coloured rectangle or sprite on a canvas. A filled image shows only fillAmount of itself
// (a health gauge, a radial meter). With raycastTarget set it also catches the pointer: it
// clicks the button it belongs to (on it or above it) and blocks buttons drawn beneath.
class Image : public Component {
public:
    // Sliced keeps the sprite's borders at their size and stretches the middle (rounded boxes).
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    glm::vec4 color{1.0f};  // RGBA, multiplied with the sprite
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN is ignored.
    void SetFillAmount(float amount);

    void OnEnable() override;
    void OnDisable() override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
