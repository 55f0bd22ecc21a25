#pragma once

namespace engine {

// A subsystem the frame loop drives (physics, tweens, cameras, audio). Every hook has an empty
// default. Hooks run on the main thread at fixed points of the frame (see Engine::Step); a hook
// may call game callbacks, which may create or destroy objects (destruction stays deferred).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeforeUpdate(float /*deltaTime*/) {}      // after the fixed steps, before Update (UI events)
    virtual void FixedStep(float /*fixedDeltaTime*/) {}    // after every FixedUpdate pass
    virtual void AfterRoutines(float /*deltaTime*/) {}     // after routines and delayed calls
    virtual void AfterLateUpdate(float /*deltaTime*/) {}   // after every LateUpdate
    virtual void BeforeSceneUnload() {}                    // the active scene is about to go
};

}  // namespace engine
