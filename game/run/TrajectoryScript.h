#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class LevelInterface;
class flyenemy;

// One flight of the fly bonus level along a sampled arc: the runner's attack flight from the
// launch zone into the enemy, or the enemy's knock-back flight onto the floor tiles (`isFly`).
// The arc is resampled every frame until the flight starts, so it follows the moving runner.
class TrajectoryScript : public engine::Component {
public:
    enum class direction { y = 0, x = 1 };
    static constexpr int pointCount = 21;

    engine::Ref<engine::GameObject> objectToMove;
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<engine::GameObject> targetPosition;
    std::vector<glm::vec3> points;
    direction axis = direction::y;
    float trajectoryMaxHeight = 5.0f;
    float MoveSpeed = 60.0f;
    bool startshooting = false;
    engine::Ref<engine::GameObject> FlyCam;
    engine::Ref<engine::GameObject> barCanvas;
    engine::Ref<flyenemy> fE;
    bool isFly = false;
    engine::Ref<engine::GameObject> endPart;
    engine::Ref<TrajectoryScript> flyEnemyTrajectory;
    engine::Ref<LevelInterface> UI;
    std::vector<engine::Ref<engine::AudioSource>> audios;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Physics, when a collider enters the launch zone (order and rules: engine::Component). On the
    // runner it retags the runner "Untagged" first, so the zone acts once and no track piece
    // behind it takes the flying runner for the runner; then it makes this flight and the enemy's
    // live, starts the power bar and the floor tiles, hides the play screen and stops the
    // runner's own control. The flight itself starts later, when the bar is stopped (FinalHit).
    void OnTriggerEnter(engine::Collider& other) override;

    void Trajectory();
    void OnDrawLine();
    glm::vec3 SampleParabola(glm::vec3 start, glm::vec3 end, float arcHeight, float t) const;
    void MoveTowards();
    void FinalHit();
    void FlyHit();
    engine::Routine SlowMo();
    engine::Routine startBar();
    engine::Routine EnableEnd();

    // Working state, read by tests.
    int currentPoint() const { return count; }
    float arcHeight() const { return height; }
    bool isLive() const { return startCheck; }
    bool hasPoints() const { return gotPoints; }
    // Makes the trajectory live as the launch zone does (also for a flight without a trigger).
    void SetLive() { startCheck = true; }

private:
    void TakeRunner();
    void ReachPoint();
    void EndFlight();

    int count = 1;
    float height = 5.0f;
    bool gotPoints = false;
    bool hit = false;
    bool speed = false;
    bool startCheck = false;
};
