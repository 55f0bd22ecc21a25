/*
 * Drives an engine frame by frame for tests, with a recording SDK beside it. The constructor
 * installs the SDK and builds the engine, Boot starts a scene, and Step advances both. The pointer
 * calls only queue events, so the test has to step afterwards.
 */
#include "tests/support/TestWorld.h"

#include <cmath>

#include "engine/ui/EventSystem.h"

TestWorld::TestWorld(engine::BuildList buildList, std::unique_ptr<engine::SettingsStore> store, std::uint64_t seed) {
    // Set before the engine is built, so anything asking for the SDK during construction finds
    // this one.
    engine::PublisherSdk::SetCurrent(&sdk_);
    engine::EngineConfig config;
    config.buildList = std::move(buildList);
    config.store = std::move(store);
    config.seed = seed;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    // The hook keeps this object's address, so the world must stay where it was built.
    engine_->onSceneLoaded = [this](int index, std::int64_t frame) { sceneLoads_.push_back({index, frame}); };
}

std::unique_ptr<TestWorld> TestWorld::WithScene(engine::SceneBuilder builder) {
    engine::BuildList list;
    list.Add(0, "Test", std::move(builder));
    auto world = std::make_unique<TestWorld>(std::move(list));
    world->Boot(0);
    return world;
}

bool TestWorld::Boot(int sceneIndex) { return engine_->Boot(sceneIndex); }

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        sdk_.Tick(frameSeconds);  // SDK callbacks arrive between frames
        engine_->Step(frameSeconds);
    }
}

// Rounds to the nearest frame: 0.01 s is 0.6 of a frame and steps one, 0.005 s steps none.
void TestWorld::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool TestWorld::PressButton(std::string_view name) {
    auto& events = engine_->GetSystem<engine::EventSystem>();
    engine::Button* found = events.FindButton(name);
    if (!found) return false;
    const bool clicked = events.ClickButton(*found);
    // These frames run even when the click was refused.
    Step(3);
    return clicked;
}

void TestWorld::Press(float x, float y) { engine_->input().Queue({engine::PointerEvent::Kind::Down, {x, y}}); }
void TestWorld::MoveTo(float x, float y) { engine_->input().Queue({engine::PointerEvent::Kind::Move, {x, y}}); }
void TestWorld::Release() { engine_->input().Queue({engine::PointerEvent::Kind::Up, engine_->input().position()}); }
