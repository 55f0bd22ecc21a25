#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

// The loading scene: opens the level scene the player last reached behind a progress bar.
class MainMenu : public engine::Component {
public:
    engine::Ref<engine::Slider> loadingBar;

    void Start() override;
    void LoadLevel(int levelName);
    engine::Routine LoadSceneAsync(int levelName);

    static constexpr float waitBeforeLoad = 1.0f;
    // The bar's maximum: a load reports at most 0.9 until it is done.
    static constexpr float barMaximum = 0.9f;
};
