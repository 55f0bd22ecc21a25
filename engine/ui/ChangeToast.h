#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {

// A short notice of what just changed (M turned the sound off): while `state` gives the same
// text nothing shows; when it changes, `line` says the new text for `seconds` of real time. It
// shows and hides through the Canvas on `shown`, so the objects' active states stay as they are.
class ChangeToast : public Component {
public:
    std::function<std::string()> state;
    Ref<Text> line;
    Ref<Canvas> shown;
    float seconds = 1.5f;

    void Start() override;
    void Update() override;
    bool showing() const { return left_ > 0.0f; }

private:
    void Show(bool show);
    std::string last_;
    float left_ = 0.0f;
};

}  // namespace engine
