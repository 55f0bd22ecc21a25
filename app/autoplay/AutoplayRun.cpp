#include "app/autoplay/AutoplayRun.h"

#include <iostream>

#include "engine/core/Engine.h"

AutoplayRun::AutoplayRun(const Options& o) : levels_(o.levels) {
    if (!o.autoplay) return;
    // A named profile prints the longer line the balance report reads; plain --autoplay the old one.
    const std::string shownProfile = o.autoplayProfile;
    player_.emplace(
        [this, shownProfile](const LevelResult& result) {
            std::cout << LevelResultJson(result, shownProfile) << std::endl;
            ++levelsDone_;
        },
        *FindSkillProfile(o.autoplayProfile.empty() ? "perfect" : o.autoplayProfile), o.seed.value_or(1));
}

void AutoplayRun::BeforeFrame(engine::Engine& engine) {
    if (!player_) return;
    player_->BeforeFrame(engine);
    const int progress = levelsDone_ + player_->levelsMovedOn();
    if (progress != progressSeen_) {
        progressSeen_ = progress;
        framesWithoutProgress_ = 0;
    } else {
        ++framesWithoutProgress_;
    }
    stalledScene_ = engine.activeSceneIndex();
}

bool AutoplayRun::Done() const {
    // The last level's Next or Retry must have been pressed and handled too.
    return player_ && levels_ && levelsDone_ >= *levels_ && player_->levelsMovedOn() >= *levels_;
}

std::optional<std::string> AutoplayRun::Stalled() const {
    if (framesWithoutProgress_ < kFramesPerLevel) return std::nullopt;
    return "autoplay made no progress for " + std::to_string(kFramesPerLevel) + " frames in scene " +
           std::to_string(stalledScene_) + " after " + std::to_string(levelsDone_) + " finished level(s)";
}
