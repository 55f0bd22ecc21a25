#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/cli/Options.h"

// The built-in player as the command line runs it: present only with --autoplay, printing one
// level line per finished level, done once --levels levels are finished and left behind.
class AutoplayRun {
public:
    // A level plays in about 3,000 frames; one that shows no outcome in ten times that is stuck.
    static constexpr std::int64_t kFramesPerLevel = 30000;

    explicit AutoplayRun(const Options& options);

    void BeforeFrame(engine::Engine& engine);
    bool Done() const;
    // One sentence when the current level has gone kFramesPerLevel frames without an outcome.
    std::optional<std::string> Stalled() const;
    int levelsDone() const { return levelsDone_; }

private:
    std::optional<int> levels_;
    int levelsDone_ = 0;
    std::optional<Autoplay> player_;
    int progressSeen_ = 0;  // finished plus left-behind levels at the last check
    std::int64_t framesWithoutProgress_ = 0;
    int stalledScene_ = -1;
};
