// Cost of the physics step as the run levels use it: a runner on a track lined with trigger
// volumes (pickups, gates, obstacles). Reported per fixed step, and per whole engine frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kFixedStep = 0.02f;
constexpr float kRowSpacing = 2.0f;
constexpr float kRunnerStepZ = 0.2f;  // 10 m/s at 50 steps per second

// What a pickup does with a contact: enough to make delivery real, nothing more.
struct PickupCounter : engine::Component {
    int contacts = 0;
    void OnTriggerEnter(engine::Collider&) override { ++contacts; }
    void OnTriggerExit(engine::Collider&) override { ++contacts; }
};

// Moves the runner along the track every frame and wraps at the end, as the track follower does.
struct TrackRunner : engine::Component {
    float trackLength = 1.0f;
    float perFrame = kRunnerStepZ;
    void Update() override { Advance(transform(), trackLength, perFrame); }
    static void Advance(engine::Transform& t, float length, float step) {
        glm::vec3 p = t.position();
        p.z += step;
        if (p.z > length) p.z = 0.0f;
        t.SetPosition(p);
    }
};

enum class Runner { Dynamic, Kinematic };

// A ground slab, `triggers` trigger boxes in three lanes, and one runner.
class TrackScene {
public:
    TrackScene(int triggers, Runner runner, bool moveInUpdate) {
        engine::Log::SetConsoleLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        const int rows = (triggers + 2) / 3;
        trackLength_ = static_cast<float>(rows) * kRowSpacing;
        engine::EngineConfig config;
        config.buildList.Add(0, "Track", [=, this](engine::Scene& s) { Build(s, triggers, runner, moveInUpdate); });
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine_->Boot(0);
        physics_ = &engine_->GetSystem<engine::PhysicsWorld>();
    }

    engine::Engine& engine() { return *engine_; }
    engine::PhysicsWorld& physics() { return *physics_; }
    engine::Transform& runner() { return *runner_; }
    float trackLength() const { return trackLength_; }

private:
    void Build(engine::Scene& s, int triggers, Runner kind, bool moveInUpdate) {
        engine::GameObject* ground = s.Create("Ground");
        ground->transform.SetPosition({0.0f, -0.5f, trackLength_ / 2.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 1.0f, trackLength_ + 10.0f});
        engine::GameObject* track = s.Create("Track");
        for (int i = 0; i < triggers; ++i) {
            engine::GameObject* pickup = s.Create("Pickup", track);
            const float lane = static_cast<float>(i % 3 - 1) * 1.5f;
            pickup->transform.SetLocalPosition({lane, 0.5f, static_cast<float>(i / 3) * kRowSpacing + 1.0f});
            auto* box = pickup->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            pickup->AddComponent<PickupCounter>();
        }
        engine::GameObject* runner = s.Create("Runner");
        runner->transform.SetPosition({0.0f, 0.5f, 0.0f});
        runner->AddComponent<engine::Rigidbody>()->SetIsKinematic(kind == Runner::Kinematic);
        runner->AddComponent<engine::SphereCollider>();
        if (moveInUpdate) runner->AddComponent<TrackRunner>()->trackLength = trackLength_;
        runner_ = &runner->transform;
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::PhysicsWorld* physics_ = nullptr;
    engine::Transform* runner_ = nullptr;
    float trackLength_ = 0.0f;
};

void ReportPerItem(benchmark::State& state) { state.SetItemsProcessed(static_cast<int64_t>(state.iterations())); }

// A dynamic body resting on the ground among the trigger volumes.
void BM_FixedStep_DynamicBody(benchmark::State& state) {
    TrackScene scene(static_cast<int>(state.range(0)), Runner::Dynamic, false);
    for (int i = 0; i < 100; ++i) scene.physics().FixedStep(kFixedStep);  // let it settle
    for (auto _ : state) scene.physics().FixedStep(kFixedStep);
    ReportPerItem(state);
}
BENCHMARK(BM_FixedStep_DynamicBody)->Arg(120)->Arg(300)->Unit(benchmark::kMicrosecond);

// A kinematic runner moved every step, running into and out of the lane's trigger volumes.
void BM_FixedStep_KinematicRunner(benchmark::State& state) {
    TrackScene scene(static_cast<int>(state.range(0)), Runner::Kinematic, false);
    engine::Transform& runner = scene.runner();
    for (auto _ : state) {
        TrackRunner::Advance(runner, scene.trackLength(), kRunnerStepZ);
        scene.physics().FixedStep(kFixedStep);
    }
    ReportPerItem(state);
}
BENCHMARK(BM_FixedStep_KinematicRunner)->Arg(120)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same as whole headless frames (1/60 s: five fixed steps every six frames), the runner moved
// in Update, to see what physics leaves of a frame budget.
void BM_EngineFrame_KinematicRunner(benchmark::State& state) {
    TrackScene scene(static_cast<int>(state.range(0)), Runner::Kinematic, true);
    for (auto _ : state) scene.engine().Step(1.0f / 60.0f);
    ReportPerItem(state);
}
BENCHMARK(BM_EngineFrame_KinematicRunner)->Arg(120)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
