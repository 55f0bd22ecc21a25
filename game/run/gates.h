#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextMesh.h"

// A gate across the track. Green fattens by two burgers' worth, red thins by two cucumbers'
// worth, a closing gate starts its own animations. It acts on every pass: no once-only guard.
class gates : public engine::Component {
public:
    enum class color { Red = 0, Green = 1, Close = 2 };

    color type = color::Red;
    std::vector<engine::Ref<engine::Animator>> anim;
    engine::Ref<engine::GameObject> objParent;
    int objNo = 0;
    std::vector<std::string> Names;
    engine::Ref<engine::TextMesh> title;
    engine::Ref<engine::Animator> objAnim;

    void Start() override;
    // Physics, when a collider enters the gate (order and rules: engine::Component). Only the
    // object tagged "WalkingPlayer" counts; the body change goes to the interface's runner and
    // the gate's own animation starts. Every pass counts, so nothing here may assume it runs once.
    void OnTriggerEnter(engine::Collider& other) override;
};
