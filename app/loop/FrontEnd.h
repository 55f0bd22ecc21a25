#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sdk/LocalSdkSettings.h"
#include "engine/sdk/UrlOpener.h"

namespace engine {
class Engine;
class LocalSdk;
}  // namespace engine

// What a front end decides at the start of a frame.
struct FramePlan {
    bool quit = false;  // the player closed the window
    bool step = true;   // false while paused: the frame is drawn but the game stands still
    float seconds = 1.0f / 60.0f;
};

// Where a frame stands when the front end shows it.
struct FrameCount {
    std::int64_t index = 0;    // frames shown so far, this one not counted
    std::int64_t stepped = 0;  // game frames run so far, this one counted
    bool last = false;         // the last frame of a --frames run
};

// The part of a run that differs between the window and the headless tools: where frames take
// their time from, and what happens around the step. The frame loop owns the rest.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    virtual engine::LocalSdkSettings SdkSettings() const = 0;
    // What opens the SDK's pages; null (headless) logs their addresses only.
    virtual std::unique_ptr<engine::UrlOpener> MakeUrlOpener() { return nullptr; }
    // The engine exists and no scene is built yet: screen size, sound device.
    virtual void EngineStarted(engine::Engine& /*game*/) {}
    // The first scene is built.
    virtual void Booted(engine::Engine& /*game*/, engine::LocalSdk& /*sdk*/) {}
    virtual FramePlan BeginFrame(engine::Engine& game) = 0;
    // After the step: draw and present. False with *error ends the run as a failure.
    virtual bool EndFrame(engine::Engine& /*game*/, const FrameCount& /*count*/, std::string* /*error*/) {
        return true;
    }
    // Between two frames of the desktop's blocking loop: waits until the next frame is due. A
    // browser calls each frame from its own animation frames and never calls this.
    virtual void AwaitNextFrame() {}
    // The loop is over (the dumps are next).
    virtual void Finished() {}
};

// The headless tools: fixed 1/60 s frames, nothing drawn, no browser.
class HeadlessFrontEnd : public FrontEnd {
public:
    engine::LocalSdkSettings SdkSettings() const override {
        engine::LocalSdkSettings settings;
        settings.headless = true;
        return settings;
    }
    static constexpr float kStepSeconds = 1.0f / 60.0f;
    FramePlan BeginFrame(engine::Engine& /*game*/) override { return {}; }
};
