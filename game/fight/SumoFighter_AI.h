#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedMesh.h"

// A sumo figure that dresses the fight scene: at scene start it wears a random skin and dress
// and shows a random hair style; whenever it is shown, its portrait camera runs for a second.
class SumoFighter_AI : public engine::Component {
public:
    engine::Ref<engine::GameObject> headerCamera;
    std::vector<std::shared_ptr<engine::Material>> dress;
    std::vector<std::shared_ptr<engine::Material>> skins;
    engine::Ref<engine::GameObject> hairParent;
    engine::Ref<engine::SkinnedMesh> skin;
    // Slot 0 the skin, slot 1 the dress; replaced by the model's own list at scene start.
    std::vector<std::shared_ptr<engine::Material>> mats = std::vector<std::shared_ptr<engine::Material>>(2);

    void OnEnable() override;
    void Start() override;

    engine::Routine HeaderCameraDeactive();
};
