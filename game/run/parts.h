#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/TextMesh.h"

// One numbered floor tile of the fly bonus level: shows its distance bonus and takes its colour
// when the knocked-away enemy touches it.
class parts : public engine::Component {
public:
    engine::Ref<engine::TextMesh> countText;
    int matNo = 0;
    std::shared_ptr<engine::Material> ColorMat;

    void Start() override;
    // Physics, when a collider lands on the tile (order and rules: engine::Component). Only the
    // knocked-away enemy (tag "flyplayer") counts: the tile takes its colour and starts its
    // animation, on every touch.
    void OnTriggerEnter(engine::Collider& other) override;
    void GetMat();

    // "X " and the sibling index divided by 3, to the nearest tenth.
    static std::string CountLabel(int siblingIndex);

private:
    engine::Ref<engine::MeshRenderer> m;
    engine::Ref<engine::Animator> anim;
};
