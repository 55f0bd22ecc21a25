#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/Options.h"
#include "app/recording/InputScript.h"
#include "engine/core/Input.h"

// A recorded game is a pointer script (the --input format) whose header, in comment lines, holds
// what a headless replay needs to play it again: the screen, which front end ran it (the window
// draws the SDK's ads, which take presses), the options a recording keeps (the table of options
// says which, and under what key), the store's rows at the start, and finally how many frames
// the game ran. Every frame ran 1/60 s.
//   # bellybash recording 1
//   # screen 540 960
//   # front-end window
//   # seed 7
//   # scene 2                   (only when given)
//   # autoplay casual 3         (only with --autoplay: profile or "plain", levels or "-")
//   # sdk rewarded=ready        (only when given)
//   # store 2                   (the rows at the start, one a line: lines stay short)
//   # row {"coins":120}
//   # row {"levelnumber":4}
//   12 down 270 480
//   12 key Space down
//   340 screen 600 900          (the window changed size before frame 340)
//   ...
//   # frames 3120
struct RecordingHeader {
    // The game's options: the header writes those a recording keeps, and reads its lines onto
    // them, leaving the others as they are.
    Options options;
    int screenWidth = 540;
    int screenHeight = 960;
    bool windowed = false;
    std::string storeJson = "{}";  // all rows as one JSON object
    std::int64_t frames = -1;      // from the last line; -1 until the game ended
};

// A recording's first line is "# " and this.
inline constexpr const char* kRecordingMagic = "bellybash recording 1";
// A replay ends: a recording says it ran at most a day of play at 60 frames a second (a game
// recorded for longer cannot be replayed).
inline constexpr std::int64_t kMaxRecordedFrames = 24 * 60 * 60 * 60;
// A store row holds one flat value; a row nested deeper than this is refused before it is read.
inline constexpr int kMaxRowNesting = 8;

std::string RecordingHeaderText(const RecordingHeader& header);
// One script line per event, the pointer's, the keys' then the controller's; y counts from the
// top, written so it flips back exactly.
std::string RecordedEventLines(std::int64_t frame, const std::vector<engine::PointerEvent>& events, int screenHeight,
                               const std::vector<engine::KeyEvent>& keys = {},
                               const std::vector<engine::PadEvent>& pads = {});
// The line saying the screen is `width` x `height` from `frame` on.
std::string RecordedScreenLine(std::int64_t frame, int width, int height);
std::string RecordingTrailerText(std::int64_t frames);

// Reads a recording's header and its events; false with one message naming the file and line.
// A recording cut short (no '# frames' line: the game crashed or was killed) is refused unless
// `unfinishedAllowed`; its header's frames stay -1 then.
bool ParseRecording(const std::string& text, const std::string& fileName, RecordingHeader* header, InputScript* script,
                    std::string* error, bool unfinishedAllowed = false);
bool LoadRecording(const std::string& path, RecordingHeader* header, InputScript* script, std::string* error,
                   bool unfinishedAllowed = false);
