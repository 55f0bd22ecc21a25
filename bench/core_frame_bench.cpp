// Frame cost of the core: N objects, each with one component that updates every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

// Times one Engine::Step over a scene of 1000 objects, once with a component that overrides Update
// and once with an empty one, so the gap between the two shows what the update calls add.
struct Spinner : engine::Component {
    float phase = 0.0f;
    void Update() override { phase += 0.016f; }
};

struct Idle : engine::Component {};

template <typename C>
void FrameWithObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::BuildList list;
    list.Add(0, "Bench", [count](engine::Scene& s) {
        for (int i = 0; i < count; ++i) s.Create("Obj")->AddComponent<C>();
    });
    engine::EngineConfig config;
    config.buildList = std::move(list);
    engine::Engine game(std::move(config));
    game.Boot(0);
    // Stepped before timing, so that one-off work in the first frame is not measured.
    game.Step(1.0f / 60.0f);
    for (auto _ : state) game.Step(1.0f / 60.0f);
    // Count times iterations over time, inverted, is seconds per object: 50 us for 1000 objects
    // reads as 50n.
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_TEMPLATE(FrameWithObjects, Spinner)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FrameWithObjects, Idle)->Arg(1000)->Unit(benchmark::kMicrosecond);
