#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BuildList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "engine/log/Log.h"
#include "engine/sdk/RecordingSdk.h"
#include "engine/store/SettingsStore.h"

// A running engine for tests: an in-memory store (unless one is given), a RecordingSdk as the
// current publisher SDK, a fixed 1/60 s frame, a scripted pointer and the scene loads seen so far. Pointer positions
// are screen pixels with the origin at the bottom-left, as the game reads them.
class TestWorld {
public:
    struct SceneLoad {
        int index;
        std::int64_t frame;
    };
    // A level scene built from the game's build list, with the links it could not resolve.
    struct LevelBuild {
        int index;
        std::vector<std::string> missingLinks;
    };

    explicit TestWorld(engine::BuildList buildList, std::unique_ptr<engine::SettingsStore> store = nullptr,
                       std::uint64_t seed = 1);
    // The game's own build list, its level builds kept in levelBuilds(). Defined with the level
    // kit (tests/support/level), so only a test that links the game and its content can call it:
    // an engine test fails to link.
    TestWorld();
    // A world whose only scene (index 0) is built by `builder`, booted at once.
    static std::unique_ptr<TestWorld> WithScene(engine::SceneBuilder builder);

    bool Boot(int sceneIndex);
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Clicks the button named so (or whose path ends so) and steps 3 frames; false when there is
    // no such button or it refused the click.
    bool PressButton(std::string_view name);

    void Press(float x, float y);
    void MoveTo(float x, float y);
    void Release();

    engine::Engine& engine() { return *engine_; }
    engine::SettingsStore& store() { return engine_->store(); }
    engine::RecordingSdk& sdk() { return sdk_; }
    engine::Scene& scene() { return *engine_->activeScene(); }
    engine::GameObject* Find(std::string_view name) { return engine::FindObject(name, true); }
    template <typename T>
    T* FindComponent() {
        return engine::FindObjectOfType<T>(true);
    }
    const std::vector<SceneLoad>& sceneLoads() const { return sceneLoads_; }
    const std::vector<LevelBuild>& levelBuilds() const { return levelBuilds_; }
    const engine::LogCapture& log() const { return log_; }

    static constexpr float frameSeconds = 1.0f / 60.0f;

private:
    engine::LogCapture log_;
    engine::RecordingSdk sdk_;  // declared first: the engine's teardown may still call it
    std::unique_ptr<engine::Engine> engine_;
    std::vector<SceneLoad> sceneLoads_;
    std::vector<LevelBuild> levelBuilds_;
};
