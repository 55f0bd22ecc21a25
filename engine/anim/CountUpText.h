#pragma once
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

// A number that counts up on its text each time the object is shown: a balance taking in a
// reward. `range` gives the start and end values at that moment.
class CountUpText : public Component {
public:
    Ref<Text> text;
    std::function<std::pair<int, int>()> range;
    float delaySeconds = 0.5f;
    float countSeconds = 1.2f;

    void OnEnable() override;
    void Update() override;
    // The value shown `elapsed` seconds after showing.
    int ValueAt(float elapsed) const;

private:
    void Show(int value);
    int from_ = 0;
    int to_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace engine
