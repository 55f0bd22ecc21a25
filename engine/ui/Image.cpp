#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::OnEnable() {
    if (Engine* e = Engine::TryCurrent()) e->GetSystem<EventSystem>().Register(*this);
}

void Image::OnDisable() {
    // FindSystem: during engine teardown the system may already be gone.
    if (Engine* e = Engine::TryCurrent())
        if (EventSystem* events = e->FindSystem<EventSystem>()) events->Unregister(*this);
}

}  // namespace engine
