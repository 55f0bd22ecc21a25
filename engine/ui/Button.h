#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Image.h"

namespace engine {

// A clickable area: the object's RectTransform. A click is a press and a release over the same
// topmost button (EventSystem). A non-interactable button ignores clicks but still covers what
// lies beneath it; an inactive or disabled one is not there at all.
class Button : public Component {
public:
    bool interactable = true;
    ClickEvent onClick;
    // The image shown in the pressed and disabled looks; the object's own Image when left unset.
    Ref<Image> targetGraphic;

    // True while a press that began on this button is held over it.
    bool pressed() const { return pressed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    bool pressed_ = false;
};

}  // namespace engine
