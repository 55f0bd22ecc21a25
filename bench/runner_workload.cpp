// The fixed runner workload by which the engine's headless speed is compared with other engines:
// one run level of 3,600 frames at 1/60 s, built from the engine's own components, printing one
// JSON line. The counts are part of the contract: 36 pickups, 6 obstacle hits, 59 timer ticks and
// 120 sequence steps.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Builds one scene with a kinematic runner, pickups, obstacles, drifters and a clock, steps the
// engine through it as fast as it can and checks what happened. main hands BuildLevel to the
// engine through the build list and does not call it itself. From then on the components work
// through engine callbacks: physics contacts, a repeating timer, a coroutine and a tween. They
// report through the global counts, which main reads after the last step; the exit status is 0
// only when all four match.
constexpr int kFrames = 3600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

struct Counts {
    int pickups = 0;
    int obstacleHits = 0;
    int timerTicks = 0;
    int sequenceSteps = 0;
};
// Not reset anywhere, so the totals hold for one run per process.
Counts counts;

float LaneX(int lane) { return 2.0f * static_cast<float>(lane - 1); }
int LaneOfSegment(int k) { return (k * k + k / 2) % 3; }

// The path depends on t alone, so it can be evaluated for any step. At t = 6.1, k = 3 and u = 1/3,
// so s is about 0.26 and x is about 1.48 on the way from 2 to 0.
float RunnerX(double t) {
    const int k = static_cast<int>(std::floor(t / 2.0));
    const int previous = k == 0 ? LaneOfSegment(0) : LaneOfSegment(k - 1);
    const double u = std::clamp((t - 2.0 * k) / 0.3, 0.0, 1.0);
    const double s = u * u * (3.0 - 2.0 * u);
    const double from = LaneX(previous), to = LaneX(LaneOfSegment(k));
    return static_cast<float>(from + (to - from) * s);
}

// Puts the kinematic runner exactly on its path before each physics step.
struct RunnerPath : Component {
    int step = 0;
    void FixedUpdate() override {
        // Multiplying a step count avoids the rounding that adding up a time step would gather.
        // The count goes up first, so the first step already lies at 1/60 s.
        const double t = ++step * static_cast<double>(kFrameSeconds);
        transform().SetPosition({RunnerX(t), 1.0f, static_cast<float>(10.0 * t)});
    }
};

struct Pickup : Component {
    bool taken = false;
    void OnTriggerEnter(Collider&) override {
        // The object lives on while it shrinks; a further contact in that time must neither count
        // again nor start a second tween.
        if (taken) return;
        taken = true;
        ++counts.pickups;
        GetComponent<SphereCollider>()->SetEnabled(false);
        // The callback runs when the tween ends, long after this method has returned, so it holds
        // the object's pointer by value.
        GameObject* self = &gameObject();
        Tweens::Scale(transform(), glm::vec3(0.0f), 0.25f).SetEase(Ease::InQuad).OnComplete([self] { Destroy(self); });
    }
};

struct Obstacle : Component {
    void OnTriggerEnter(Collider&) override { ++counts.obstacleHits; }
};

// acc loses 1% a frame and gains little more than 1, so it stays bounded, below about 111. The
// fabs keeps the root's argument at 1 or more.
struct Drifter : Component {
    float rate = 0.5f;
    float phase = 0.0f;
    float acc = 0.0f;
    void Update() override {
        phase += Time::deltaTime() * rate;
        acc = acc * 0.99f + std::sin(phase) * std::cos(phase / 2.0f) + std::sqrt(std::fabs(acc) + 1.0f) * 0.01f;
    }
};

struct Clockwork : Component {
    void Awake() override { InvokeRepeating(&Clockwork::Tick, 1.5f, 1.0f); }  // first tick 1 s after t = 0.5 s
    void Start() override { StartRoutine(Sequence()); }
    void Tick() { ++counts.timerTicks; }
    // Steps at 0.25 s and then each 0.5 s. The loop has no end of its own; the wait inside it is
    // what hands control back to the engine.
    Routine Sequence() {
        co_await Wait(0.25f);
        for (;;) {
            ++counts.sequenceSteps;
            co_await Wait(0.5f);
        }
    }
};

void BuildLevel(Scene& scene) {
    GameObject* ground = scene.Create("Ground");
    // The slab's top is at y = 0 and it reaches from z = -10 to 630, past the runner's end at 600.
    // The runner's sphere bottoms out at y = 0.5 and stays clear of it.
    ground->transform.SetPosition({0.0f, -0.5f, 310.0f});
    ground->AddComponent<BoxCollider>()->SetSize({12.0f, 1.0f, 640.0f});

    GameObject* runner = scene.Create("Runner");
    runner->transform.SetPosition({RunnerX(0.0), 1.0f, 0.0f});
    runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
    runner->AddComponent<SphereCollider>()->SetRadius(0.5f);
    runner->AddComponent<RunnerPath>();

    for (int i = 0; i < 100; ++i) {
        const int k = 1 + i / 4, slot = i % 4;
        GameObject* p = scene.Create("Pickup");
        p->transform.SetPosition({LaneX((i * 7 + i / 5) % 3), 1.0f, static_cast<float>(20 * k + 6 + 4 * slot)});
        auto* sphere = p->AddComponent<SphereCollider>();
        sphere->SetRadius(0.5f);
        sphere->SetIsTrigger(true);
        p->AddComponent<Pickup>();
    }
    for (int j = 0; j < 20; ++j) {
        const int k = 2 + j;
        GameObject* o = scene.Create("Obstacle");
        // Between the second and third pickup of segment k. For j = 10 this is lane 0 at z = 252,
        // and segment 12 also runs in lane 0, so the runner hits it.
        o->transform.SetPosition({LaneX((j * 2 + 1 + j / 3) % 3), 1.0f, static_cast<float>(20 * k + 12)});
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(glm::vec3(1.0f));
        box->SetIsTrigger(true);
        o->AddComponent<Obstacle>();
    }
    for (int k = 0; k < 50; ++k)
        scene.Create("Plain")->AddComponent<Drifter>()->rate = 0.5f + 0.01f * static_cast<float>(k);
    scene.Create("Clock")->AddComponent<Clockwork>();
}

}  // namespace

int main() {
    BuildList list;
    list.Add(0, "RunnerWorkload", BuildLevel);
    EngineConfig config;
    config.buildList = std::move(list);
    Engine game(std::move(config));
    // RunnerPath advances by 1/60 s per physics step whatever the step's length, so the two must
    // agree: at 0.02 s there would be 3000 steps in 60 s, and the runner would stop at z = 500
    // instead of 600.
    game.time().fixedDeltaTime = kFrameSeconds;  // one physics step per frame
    game.Boot(0);

    // Started after Boot, so the measured time is that of the Step calls.
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) game.Step(kFrameSeconds);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf(
        "{\"frames\":%d,\"seconds\":%.6f,\"frames_per_second\":%.0f,\"pickups\":%d,\"obstacle_hits\":%d,"
        "\"timer_ticks\":%d,\"sequence_steps\":%d}\n",
        kFrames, seconds, kFrames / seconds, counts.pickups, counts.obstacleHits, counts.timerTicks,
        counts.sequenceSteps);
    // A wrong count means that different work was timed, so the speed printed above would not be
    // comparable.
    const bool exact =
        counts.pickups == 36 && counts.obstacleHits == 6 && counts.timerTicks == 59 && counts.sequenceSteps == 120;
    return exact ? 0 : 1;
}
