#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A "watch a video" mark (a FREE badge) that shows only while the SDK has a video ready, so it
// never promises what a tap cannot give. It asks when shown and then every `recheckSeconds`,
// and hides through the Canvas on its own object, leaving active states to the game.
class VideoBadge : public Component {
public:
    std::string location;
    float recheckSeconds = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Check();
    Ref<Canvas> canvas_;
    float sinceCheck_ = 0.0f;
};

}  // namespace engine
