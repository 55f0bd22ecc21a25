#pragma once
#include <optional>

#include "app/Autoplay.h"
#include "app/Options.h"

// The built-in player as the command line runs it: present only with --autoplay, printing one
// level line per finished level, done once --levels levels are finished and left behind.
class AutoplayRun {
public:
    explicit AutoplayRun(const Options& options);

    void BeforeFrame(engine::Engine& engine) {
        if (player_) player_->BeforeFrame(engine);
    }
    bool Done() const;
    int levelsDone() const { return levelsDone_; }

private:
    std::optional<int> levels_;
    int levelsDone_ = 0;
    std::optional<Autoplay> player_;
};
