/*
 * Reads the animator on a figure's body and answers with a PoseRequest: the clip, whether it
 * loops, its speed and the face's mood. Runner and Fighter test the animator's states in a fixed
 * order where the first match wins, and fall back to a loop when none matches or the body has no
 * animator. A fighter's blow also depends on things outside the body: the shared BarMeter instance
 * and a Player component further up the hierarchy. Nothing is stored between calls.
 */
#include "content/prefabs/characters/CharacterPoses.h"

#include <string>

#include "engine/anim/Animator.h"
#include "game/fight/BarMeter.h"
#include "game/fight/BarMeterZone.h"
#include "game/fight/Player.h"

using engine::Animator;
using engine::PoseRequest;

namespace {

PoseRequest Loop(const char* clip, const char* face = "", float speed = 1.0f) { return {clip, true, speed, face}; }
PoseRequest Once(const char* clip, const char* face = "", float speed = 1.0f) { return {clip, false, speed, face}; }

const char* const kBlows[] = {"BlowLight", "BlowMedium", "BlowHeavy"};

// The player's blow is as strong as the zone the bar stopped in: the middle zones land the
// heavy belly bump, the outer ones a jab.
int PlayerBlowStrength() {
    // Without a bar or its pos1 the blow is medium. A stop outside the zones gives 0, the same
    // light blow as zone 4.
    const BarMeter* bar = BarMeter::instance.get();
    if (!bar || !bar->pos1) return 1;
    const BarMeterZone zone = BarMeterZone::Find(bar->pos1->transform.localPosition().x, bar->barvalue);
    if (!zone.inside()) return 0;
    return zone.index <= 2 ? 2 : zone.index == 3 ? 1 : 0;
}

bool IsPlayersFighter(const engine::GameObject& body) {
    // The walk starts at the parent because BuildFighter puts Player on the object that holds the
    // models.
    for (const engine::GameObject* up = body.parent(); up; up = up->parent())
        if (up->GetComponent<Player>()) return true;
    return false;
}

}  // namespace

namespace CharacterPoses {

PoseRequest Runner(const engine::GameObject& body) {
    const Animator* anim = body.GetComponent<Animator>();
    if (!anim) return Loop("Idle");
    const std::string state = anim->currentState();
    if (state == "jump") return Loop("Jump", "smile");
    if (state == "fly") return Loop("Fall", "effort");
    if (state == "smalljump" || state == "rotate") return Once("Hop", "smile");
    if (state == "pole") return Loop("Pole", "effort");
    if (state == "block") return Once("Knockback", "hurt");
    if (state == "attack") return Once("BlowHeavy", "effort");
    if (state == "buttfly") return Loop("Fly", "effort");
    if (state == "run") return Loop("Run", "effort", 1.2f);
    return anim->GetBool("walking") ? Loop("Run") : Loop("Idle");
}

PoseRequest Fighter(const engine::GameObject& body) {
    const Animator* anim = body.GetComponent<Animator>();
    if (!anim) return Loop("Stance");
    // Tested before the states, so a switched-off animator gives the knock-out whatever state it
    // was left in.
    if (!anim->enabled()) return Once("KnockedOut", "knockedOut");
    const std::string state = anim->currentState();
    if (state == "dance") return Loop("Win", "smile");
    if (state == "defeat") return Once("Lose", "hurt");
    if (anim->GetBool("Attack")) {
        // Held 1 s by the girl and 0.5 s by the boy: the blow lands as the other side reacts.
        const bool boy = anim->HasParameter("hitno");
        // strength indexes kBlows and must stay within 0 to 2: an opponent with hitno 5 gets 5 % 3
        // = 2, BlowHeavy.
        const int strength = IsPlayersFighter(body) ? PlayerBlowStrength() : (boy ? anim->GetInteger("hitno") % 3 : 1);
        return Once(kBlows[strength], "effort", boy ? 2.0f : 1.0f);
    }
    if (state == "HitReaction1") return Once("Hit1", "hurt");
    if (state == "HitReaction2") return Once("Hit2", "hurt");
    return Loop("Stance");
}

PoseRequest Preview(const engine::GameObject&) { return Loop("Idle", "smile"); }

}  // namespace CharacterPoses
