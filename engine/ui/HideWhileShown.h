#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {

class GameObject;

// Keeps a piece of the interface out of sight while any of its covers is shown (the fight's
// health bars under the outcome screens, the steering hint under the start screen) without
// touching its own active state, which game code owns. Works through a Canvas on the same
// object: nested canvases only hide and show their tree. A cover counts as shown while it is
// active and its own canvas, if it has one, is enabled.
class HideWhileShown : public Component {
public:
    std::vector<Ref<GameObject>> covers;
    // Shown only while every one of these is active too (a number that belongs to a bar).
    std::vector<Ref<GameObject>> needs;

    void Awake() override;
    void LateUpdate() override;
    bool Hidden() const;

private:
    Ref<Canvas> canvas_;  // looked up once: this runs every frame for every hidden piece
};

}  // namespace engine
