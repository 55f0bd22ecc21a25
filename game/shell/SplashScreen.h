#pragma once
#include "engine/core/Component.h"

// Shows the splash for a fixed time, then opens the loading scene.
class SplashScreen : public engine::Component {
public:
    static constexpr float showSeconds = 2.5f;
    static constexpr int loadingSceneIndex = 1;

    void Start() override;

private:
    engine::Routine ShowThenLoad();
};
