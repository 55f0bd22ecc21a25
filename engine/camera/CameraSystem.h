#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/camera/CameraImpulse.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// Keeps the active virtual cameras, the enabled brains and the running shakes. Once a frame,
// after every LateUpdate: refreshes every camera's pose, ages the shakes, then lets each brain
// pick and blend. Cameras and brains join and leave in their OnEnable / OnDisable, so no frame
// searches the scene.
class CameraSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Cameras;

    // The current engine's system, created on first use; nullptr when no engine runs.
    static CameraSystem* Current();
    // The current engine's system if it exists (never creates one).
    static CameraSystem* Find();

    void AfterLateUpdate(float deltaTime) override;
    // A shake belongs to the scene that started it.
    void BeforeSceneUnload() override { impulses_.clear(); }

    void Register(VirtualCamera& camera);
    void Unregister(const VirtualCamera& camera);
    void Register(CameraBrain& brain);
    void Unregister(const CameraBrain& brain);

    // The active camera with the highest priority; on a tie the one activated last.
    VirtualCamera* PickLive() const;

    void AddImpulse(const CameraImpulse& impulse);
    // Sum of every running shake.
    glm::vec3 ShakeOffset() const;
    std::size_t impulseCount() const { return impulses_.size(); }

private:
    struct CameraEntry {
        Ref<VirtualCamera> camera;
        std::uint64_t activation = 0;
    };

    std::vector<CameraEntry> cameras_;
    std::vector<Ref<CameraBrain>> brains_;
    std::vector<CameraImpulse> impulses_;
    std::uint64_t nextActivation_ = 1;
};

}  // namespace engine
