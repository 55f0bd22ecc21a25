/*
 * Objects crossing the volume are sorted by tag: "obs" ones have their TrackPickup enabled on
 * entry and disabled on exit, while "parts" ones have their direct children activated on entry and
 * are ignored on exit.
 */
#include "game/run/activeObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/run/TrackPickup.h"

void activeObj::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag == "obs") {
        if (TrackPickup* pickup = object.GetComponent<TrackPickup>()) pickup->EnableObj();
    } else if (object.tag == "parts") {
        for (std::size_t i = 0; i < object.childCount(); ++i) object.child(i)->SetActive(true);
    }
}

void activeObj::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag != "obs") return;
    if (TrackPickup* pickup = object.GetComponent<TrackPickup>()) pickup->DisableObj();
}
