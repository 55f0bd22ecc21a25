#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LevelInterface;

// The game's single entry to the publisher SDK's full-screen ads: interstitials at the end of a
// level and rewarded videos for everything given away for watching one, with the impression,
// clicked and watched analytics events. It keeps no counters or caps of its own; how often an
// ad shows is the SDK's business. The first manager lives for the whole app; the copy every
// level scene brings along removes itself at creation.
class admanager : public engine::Component {
public:
    using RewardCallback = std::function<void(bool success)>;

    static inline engine::Ref<admanager> Instance;

    // The current level's interface; taken again from InGameUI.instance whenever the stored one
    // has gone with its scene.
    engine::Ref<LevelInterface> UI;

    void Awake() override;
    void Start() override;

    // "LevelComplete" or "LevelFailed". Fire and forget.
    void ShowInterstitialAds(const std::string& location);

    // Logs the clicked event, then shows a rewarded video at `location`. With no video ready it
    // shows the interface's no-video popup and returns false, and `onComplete` is never called.
    // Otherwise returns whether the video started; `onComplete` gets the result exactly once,
    // on a later frame (false for a video not watched to the end or one that could not start),
    // after the watched event when it was watched. The result may arrive after the requesting
    // screen has changed, even after a scene change.
    bool OnRewardButtonClicked(const std::string& location, RewardCallback onComplete);

    // The same, calling `target.*onComplete(success)`; a result arriving after `target` has
    // been destroyed (its scene left) is dropped.
    template <typename C>
    bool OnRewardButtonClicked(const std::string& location, C& target, void (C::*onComplete)(bool)) {
        engine::Ref<C> weak(&target);
        return OnRewardButtonClicked(location, [weak, onComplete](bool success) {
            if (C* alive = weak.get()) (alive->*onComplete)(success);
        });
    }

    // "rvImpression": a video button is being offered at `location`.
    void RvImpressionEvent(const std::string& location);
    // "rvClicked": a video button was pressed.
    void RvClickedEvent(const std::string& location);
    // "rvWatched": a video was watched to the end.
    void RvWatchedEvent(const std::string& location);

private:
    void RefreshUI();
    // The current level number for "lastMissionID".
    int LastMissionId();
    static bool VideoReady(const std::string& location);
};
