/*
 * Start switches on the display child chosen by objNo and gives the title the matching name. A
 * collider tagged WalkingPlayer then sets off the effect for the gate's type: Green and Red scale
 * a value held by the Gamemanager, pass it to the runner and enable objAnim, while Close only
 * enables the animators in anim.
 */
#include "game/run/gates.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"

namespace {
// A gate is worth two pickups of its kind.
constexpr float kGateFactor = 2.0f;
}  // namespace

void gates::Start() {
    engine::GameObject* parent = objParent.get();
    if (!parent) return;
    // An index outside the children is logged, and the title is then left untouched as well.
    if (objNo < 0 || static_cast<std::size_t>(objNo) >= parent->childCount()) {
        engine::Log::Warning("gates: display object " + std::to_string(objNo) + " missing under " + parent->name);
        return;
    }
    parent->child(static_cast<std::size_t>(objNo))->SetActive(true);
    if (engine::TextMesh* text = title.get()) {
        const auto index = static_cast<std::size_t>(objNo);
        // Names may be shorter than the child list; the title then keeps the text it had.
        if (index < Names.size()) text->text = Names[index];
    }
}

void gates::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "WalkingPlayer") return;
    Gamemanager* manager = level::Manager();
    switch (type) {
        case color::Green:
            // The bend needs both the runner and the manager, but the animation below starts even
            // without them.
            if (Walking_Player* runner = level::Runner(); runner && manager)
                runner->BendIncreament(manager->Burgervalue * kGateFactor);
            if (engine::Animator* own = objAnim.get()) own->SetEnabled(true);
            break;
        case color::Red:
            if (Walking_Player* runner = level::Runner(); runner && manager)
                runner->BendDecreament(manager->cucumbervalue * kGateFactor);
            if (engine::Animator* own = objAnim.get()) own->SetEnabled(true);
            break;
        case color::Close:
            for (const auto& controller : anim)
                if (engine::Animator* a = controller.get()) a->SetEnabled(true);
            break;
    }
}
