#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/ext/vector_double2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/InputKeys.h"
#include "engine/core/PadInputs.h"

// A pointer and keyboard script replayed by frame number, one command a line:
//   F down X Y | F move X Y | F up [X Y] | F button NAME | F key KEY down | F key KEY up
//   F pad BUTTON down | F pad BUTTON up | F pad AXIS VALUE | F screen W H   (# comments)
// F is the 1-based frame before which the command applies. X and Y are pixels of a 540x960 screen
// with the origin at the top-left corner, as in a screenshot. KEY is one of engine::KeyNames();
// BUTTON and AXIS are a game controller's, engine::PadInputNames() (an axis VALUE from -1 to 1).
// `screen` resizes a headless game's screen to W x H pixels, as a player resizing the window
// does (a recording writes one where the window changed size); the window refuses it.
// A plain up lifts the pointer where it is. Coordinates are kept as doubles so a recording's
// fractional pixels flip back exactly.
struct InputCommand {
    enum class Kind { Down, Move, Up, Button, Key, Pad, Screen };
    std::int64_t frame = 0;
    Kind kind = Kind::Down;
    glm::dvec2 position{0.0};
    bool hasPosition = false;  // an up with coordinates
    std::string button;
    engine::KeyEvent key{engine::Key::Space, true};
    engine::PadEvent pad{engine::PadInput::A, 1.0f};
    glm::ivec2 screen{0, 0};  // a `screen` line's new size
    int line = 0;
};

struct InputScript {
    std::vector<InputCommand> commands;  // in frame order, file order within a frame
    bool HasScreenChanges() const;
};

// The largest screen side a `screen` line (or a recording) may ask for, as the window allows.
inline constexpr int kMaxScreenSide = 16384;

// Far beyond any hand-written or recorded script; a file past them is refused with one line.
inline constexpr std::size_t kMaxInputScriptBytes = 16u << 20;
inline constexpr std::size_t kMaxInputScriptLine = 1024;

// Parses a script; on a fault returns false with one message naming the file and line.
bool ParseInputScript(const std::string& text, const std::string& fileName, InputScript* script, std::string* error);
bool LoadInputScript(const std::string& path, InputScript* script, std::string* error);
// The file's bytes (at most a little past kMaxInputScriptBytes); a FIFO without a writer cannot block.
// `what` names the file in messages ("the input script").
bool ReadInputFile(const std::string& path, const std::string& what, std::string* text, std::string* error);
