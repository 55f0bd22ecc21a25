#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
}

void Button::OnEnable() {
    if (Engine* e = Engine::TryCurrent()) e->GetSystem<EventSystem>().Register(*this);
}

void Button::OnDisable() {
    pressed_ = false;
    // FindSystem: during engine teardown the system may already be gone.
    if (Engine* e = Engine::TryCurrent())
        if (EventSystem* events = e->FindSystem<EventSystem>()) events->Unregister(*this);
}

}  // namespace engine
