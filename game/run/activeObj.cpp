#include "game/run/activeObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"

void activeObj::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag == "obs") {
        if (Burger* burger = object.GetComponent<Burger>())
            burger->EnableObj();
        else if (Cucumber* cucumber = object.GetComponent<Cucumber>())
            cucumber->EnableObj();
    } else if (object.tag == "parts") {
        for (std::size_t i = 0; i < object.childCount(); ++i) object.child(i)->SetActive(true);
    }
}

void activeObj::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag != "obs") return;
    if (Burger* burger = object.GetComponent<Burger>())
        burger->DisableObj();
    else if (Cucumber* cucumber = object.GetComponent<Cucumber>())
        cucumber->DisableObj();
}
