#include "app/AutoplayRun.h"

#include <iostream>

AutoplayRun::AutoplayRun(const Options& o) : levels_(o.levels) {
    if (!o.autoplay) return;
    player_.emplace([this](const LevelResult& result) {
        std::cout << LevelResultJson(result) << std::endl;
        ++levelsDone_;
    });
}

bool AutoplayRun::Done() const {
    // The last level's Next or Retry must have been pressed and handled too.
    return player_ && levels_ && levelsDone_ >= *levels_ && player_->levelsMovedOn() >= *levels_;
}
