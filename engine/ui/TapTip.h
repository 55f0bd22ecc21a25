#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

// A press that explains instead of acting (a locked item): Show puts `message` on `line` for
// `seconds` and shakes the component's own widget sideways for a moment, then gives the line its
// text back.
class TapTip : public Component {
public:
    Ref<Text> line;
    std::string message;
    float seconds = 2.0f;
    float shakeSeconds = 0.35f;
    float shakeWidth = 7.0f;  // canvas units

    void Show();
    void Update() override;
    bool showing() const { return left_ > 0.0f; }

private:
    void Offset(float x);
    std::string kept_;  // the line's own text while the tip shows
    float left_ = 0.0f;
    float shaken_ = 0.0f;
    float restX_ = 0.0f;  // where the widget stands when not shaking
};

}  // namespace engine
