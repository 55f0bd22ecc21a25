// Per-frame cost of the tween manager with N tweens running at once (looping for ever, so the
// count stays constant). The manager's pass is timed alone, then inside a whole engine frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"

namespace {

enum class Kind { SliderValue, LocalX, WorldPosition, Float, Mixed };

constexpr float kFrame = 1.0f / 60.0f;

// An engine whose scene holds `count` objects (half of them children, so world positions walk
// a parent), each with a slider, and one endless tween per object.
struct TweenScene {
    TweenScene(int count, Kind kind, bool someElastic) {
        engine::BuildList list;
        list.Add(0, "Bench", [this, count](engine::Scene& s) {
            engine::GameObject* parent = nullptr;
            for (int i = 0; i < count; ++i) {
                engine::GameObject* o = s.Create("Obj", i % 2 ? parent : nullptr);
                if (i % 2 == 0) parent = o;
                sliders.push_back(o->AddComponent<engine::Slider>());
                objects.push_back(o);
            }
        });
        engine::EngineConfig config;
        config.buildList = std::move(list);
        game = std::make_unique<engine::Engine>(std::move(config));
        game->Boot(0);
        for (int i = 0; i < count; ++i)
            Start(i, kind == Kind::Mixed ? static_cast<Kind>(i % 4) : kind, someElastic && i % 3 == 0);
        game->Step(kFrame);
    }

    void Start(int i, Kind kind, bool elastic) {
        engine::GameObject* o = objects[static_cast<std::size_t>(i)];
        engine::Slider* slider = sliders[static_cast<std::size_t>(i)];
        const float duration = 0.5f + 0.001f * static_cast<float>(i);  // not all in step
        engine::Tween t;
        switch (kind) {
            case Kind::SliderValue:
                t = engine::Tweens::SliderValue(*slider, 1.0f, duration);
                break;
            case Kind::LocalX:
                t = engine::Tweens::LocalPositionX(o->transform, 3.0f, duration);
                break;
            case Kind::WorldPosition:
                t = engine::Tweens::Position(o->transform, {1.0f, 2.0f, 3.0f}, duration);
                break;
            case Kind::Float:
            case Kind::Mixed:
                t = engine::Tweens::Float(
                    *slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, 1.0f,
                    duration);
                break;
        }
        t.SetLoops(-1, engine::LoopType::Yoyo).SetEase(elastic ? engine::Ease::OutElastic : engine::Ease::OutQuad);
    }

    std::unique_ptr<engine::Engine> game;
    std::vector<engine::GameObject*> objects;
    std::vector<engine::Slider*> sliders;
};

void SetCounters(benchmark::State& state, int count) {
    state.counters["ns_per_tween"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every tween on the default ease unless `someElastic` puts a third on OutElastic (pow and sin).
void TweenPass(benchmark::State& state, Kind kind, bool someElastic) {
    const int count = static_cast<int>(state.range(0));
    TweenScene scene(count, kind, someElastic);
    engine::TweenManager& tweens = scene.game->GetSystem<engine::TweenManager>();
    for (auto _ : state) tweens.AfterRoutines(kFrame);
    if (tweens.activeCount() != static_cast<std::size_t>(count)) state.SkipWithError("tweens ended");
    SetCounters(state, count);
}

// The whole frame with tweens (mixed targets, a third elastic), for comparison with
// core_frame_bench's idle frame.
void FrameWithTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenScene scene(count, Kind::Mixed, true);
    for (auto _ : state) scene.game->Step(kFrame);
    SetCounters(state, count);
}

}  // namespace

BENCHMARK_CAPTURE(TweenPass, slider_value, Kind::SliderValue, false)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TweenPass, local_x, Kind::LocalX, false)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TweenPass, world_position, Kind::WorldPosition, false)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TweenPass, float_get_set, Kind::Float, false)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TweenPass, mixed, Kind::Mixed, false)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TweenPass, mixed_third_elastic, Kind::Mixed, true)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
