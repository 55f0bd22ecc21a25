/*
 * Picks the runner's body from the stored gender at creation and switches it on later calls,
 * handing the runner its mesh and animator along with the change.
 */
#include "game/shell/Charactermanager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "game/shell/PrefKeys.h"
#include "game/shell/ShownBodyUser.h"

using namespace engine;

namespace {

void SetBodyActive(const Ref<Animator>& body, bool active) {
    if (Animator* animator = body.get()) animator->gameObject().SetActive(active);
}

}  // namespace

void Charactermanager::Awake() {
    if (!Instance) Instance = this;
    // Must precede ChangeChar, which leaves the bodies alone while WalkPlayer is null.
    WalkPlayer = dynamic_cast<Component*>(gameObject().GetComponentInParent<ShownBodyUser>());
    ChangeChar(Prefs::GetInt(PrefKeys::genders, 0) == 0);
}

void Charactermanager::ChangeChar(bool isFemale) {
    const Ref<SkinnedMesh>& mesh = isFemale ? femalemesh : malemesh;
    const Ref<Animator>& shown = isFemale ? femaleAnim : maleAnim;
    const Ref<Animator>& hidden = isFemale ? maleAnim : femaleAnim;
    // Bodies switch only together with the controller that drives them.
    if (auto* runner = dynamic_cast<ShownBodyUser*>(WalkPlayer.get())) {
        runner->UseShownBody(mesh, shown);
        // The old body goes off before the new one comes on, so a switch never has both active.
        SetBodyActive(hidden, false);
        SetBodyActive(shown, true);
    }
    isMale = !isFemale;
}
