#pragma once
#include <glm/glm.hpp>

#include "content/level/LevelDescription.h"

// Where the level's set pieces stand, worked out from its description: the run goes along +z
// from the start to the finish line, the fighting ring lies a few metres beyond the track's end.
struct LevelLayout {
    bool hasRun = true;  // normal and fly levels: the track, its items and the run cameras
    glm::vec3 runnerStart{0.0f};
    float trackEnd = 0.0f;  // where the ground and the centre line end
    glm::vec3 arenaCentre{0.0f};
    glm::vec3 playerSpot{0.0f};  // the fighter, facing the opponent along -x
    glm::vec3 enemySpot{0.0f};   // the opponent, facing the fighter along +x

    static LevelLayout For(const LevelDescription& level);
};

// Yaw angles (degrees) that make a fighter at playerSpot and an opponent at enemySpot face each other.
inline constexpr float playerYaw = -90.0f;
inline constexpr float enemyYaw = 90.0f;
