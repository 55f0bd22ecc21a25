#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CameraFollow;

// A fixed view: where the camera stands, the point it looks at, and how it ranks against the
// other live cameras (the brain shows the active one with the highest priority).
struct CameraShot {
    glm::vec3 position{0.0f};
    glm::vec3 lookAtPoint{0.0f, 0.0f, 1.0f};
    int priority = 10;
};

// Rotation that turns +z towards `direction` keeping +y up.
glm::quat LookRotation(const glm::vec3& direction);

// A virtual camera object named `name` under `parent`, placed for `shot`, active or not.
engine::VirtualCamera* BuildVirtualCamera(engine::GameObject& parent, std::string name, const CameraShot& shot,
                                          bool active);

// Turns `camera` into the run's chase camera: a CameraFollow on its object trails `runner`
// from behind and above (the follow of the virtual camera itself is cleared so the two do not
// fight), starting at its chase spot behind the runner and looking down the track.
CameraFollow* MakeChaseCamera(engine::VirtualCamera& camera, engine::GameObject& runner);

// Turns `camera` into the big jump's view: straight behind and above the runner, looking at it,
// so through the air the view keeps the track square ahead and the horizon level.
void MakeJumpCamera(engine::VirtualCamera& camera);
inline constexpr glm::vec3 jumpCameraOffset{0.0f, 4.6f, -7.6f};

// How the run's chase camera is tuned.
namespace ChaseCameraTuning {
inline constexpr float damping = 6.0f;  // covers a tenth of the gap per frame at 60 frames a second
inline constexpr float yDamping = 1.0f;
inline constexpr float lookAhead = 2.0f;     // metres beyond the runner the camera looks at
inline constexpr float lookAtHeight = 1.0f;  // height above the runner's feet it looks at
}  // namespace ChaseCameraTuning

// The "Main Camera": the camera brain that shows the live virtual camera, and the listener.
engine::GameObject* BuildMainCamera(engine::Scene& scene);

// Priorities of the level's views, lowest first. The run camera gives way to the fight cameras
// only once the finish line switches it off; the intro and ending shots win over everything.
namespace CameraPriority {
inline constexpr int fight = 5;        // playerCam: the fight's standing view
inline constexpr int run = 10;         // walkingCamera
inline constexpr int enemyTurn = 20;   // enemyCam
inline constexpr int jump = 25;        // extraCam
inline constexpr int intro = 30;       // starCamera
inline constexpr int fightIntro = 35;  // startCam
inline constexpr int finalShake = 40;  // FinalCam, FinalCam_Enemy
inline constexpr int ending = 45;      // endCam, endCam_Enemy
}  // namespace CameraPriority
