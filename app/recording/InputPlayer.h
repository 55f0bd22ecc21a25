#pragma once
#include <cstddef>
#include <string>

#include "app/recording/InputScript.h"

namespace engine {
class Engine;
}

// Feeds a pointer script into the engine, frame by frame.
class InputPlayer {
public:
    explicit InputPlayer(InputScript script) : script_(std::move(script)) {}

    // Applies the commands of `frame` (the frame about to run). Returns false with *error set when
    // a button command names no active button.
    bool Apply(engine::Engine& engine, std::int64_t frame, std::string* error);
    bool ChangesScreen() const { return script_.HasScreenChanges(); }

private:
    InputScript script_;
    std::size_t next_ = 0;
};
