#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedMesh.h"

// Dresses an enemy model: a random hair style, a random dress (never the default entry 0), and
// its header portrait camera switched on briefly when the model is shown.
class enemyface : public engine::Component {
public:
    // One child per hair style; one of them is shown.
    engine::Ref<engine::GameObject> hairParent;
    // Dress materials; entry 0 is the default and is never drawn.
    std::vector<std::shared_ptr<engine::Material>> dress;
    engine::Ref<engine::GameObject> headerCamera;
    // The model is the fly bonus level's enemy, dressed here rather than through Enemy.
    bool isFlyGirl = false;
    engine::Ref<engine::SkinnedMesh> blendshape;

    void OnEnable() override;
    void Start() override;

    engine::Routine HeaderCameraDeactive();

private:
    void ShowRandomHair();
    void DressFlyGirl();
};
