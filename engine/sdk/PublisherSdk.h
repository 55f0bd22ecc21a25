#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AnalyticsParams.h"
#include "engine/sdk/HandlerList.h"
#include "engine/sdk/SdkEvent.h"

namespace engine {

// The publisher's SDK as the game sees it: full-screen ads, analytics, the privacy and rating
// screens, and two events it raises (pause the music, the banner changed). Main thread only.
//
// The ad and analytics calls are fixed here and forward to the implementation's hooks, so every
// SDK gives the same guarantees: observers see every event and ad request, and a rewarded
// video's callback runs exactly once, from Tick, never inside ShowRewardedVideo.
class PublisherSdk {
public:
    using RewardedCallback = std::function<void(bool success)>;
    using PauseMusicHandler = std::function<void(bool pause)>;
    using BannerStatusHandler = std::function<void(float bannerHeight)>;
    using SubscriptionId = int;
    using RewardedRequestId = std::uint64_t;

    PublisherSdk() = default;
    virtual ~PublisherSdk();
    PublisherSdk(const PublisherSdk&) = delete;
    PublisherSdk& operator=(const PublisherSdk&) = delete;

    // The SDK game code talks to; null when there is none, so callers check. An SDK clears
    // itself from here when destroyed.
    static PublisherSdk* Current();
    static void SetCurrent(PublisherSdk* sdk);

    // Whether one is actually shown is up to the SDK; the game does not wait for it.
    void ShowInterstitial(std::string_view location);
    bool IsRewardedVideoReady(std::string_view location);
    // Returns whether the video started. `callback` gets the result exactly once, on a later
    // Tick; a video that cannot start reports false.
    bool ShowRewardedVideo(std::string_view location, RewardedCallback callback);
    void LogEvent(std::string_view name, const AnalyticsParams& params);

    virtual bool ShouldOfferPrivacySettings() = 0;
    virtual void ShowPrivacySettings() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTermsOfUse() = 0;
    virtual void ShowRateUsPopup() = 0;
    virtual void RateUsButtonAction() = 0;

    SubscriptionId SubscribePauseMusic(PauseMusicHandler handler);
    SubscriptionId SubscribeBannerStatus(BannerStatusHandler handler);
    // Either kind; an unknown or already removed id is ignored.
    void Unsubscribe(SubscriptionId id);
    std::size_t SubscriptionCount() const { return pauseMusic_.size() + bannerStatus_.size(); }

    // Observers of analytics events and ad requests (the --print-events printer, tests).
    int AddEventSink(SdkEventSink sink);
    void RemoveEventSink(int id);

    // Once per frame with the real (unscaled) frame time: runs the SDK's timers, then delivers
    // the rewarded results that are due.
    void Tick(float realSeconds);
    // Rewarded videos whose callback has not run yet.
    std::size_t PendingRewardedCount() const { return awaiting_.size() + completed_.size(); }

protected:
    virtual void InterstitialRequested(const std::string& location) = 0;
    virtual bool RewardedReady(const std::string& location) = 0;
    // Starts a video and returns true, reporting its result later through CompleteRewarded(id),
    // or returns false when it cannot start (the caller is then told false).
    virtual bool RewardedRequested(const std::string& location, RewardedRequestId id) = 0;
    virtual void EventLogged(const std::string& name, const AnalyticsParams& params) = 0;
    // Just before a result reaches the game.
    virtual void RewardedDelivered(const std::string& /*location*/, bool /*success*/) {}
    virtual void Advance(float /*realSeconds*/) {}

    // Queues the result for delivery on the next Tick (or DeliverRewardedResults). A second
    // result for the same request, or one for an unknown request, is refused with a warning.
    bool CompleteRewarded(RewardedRequestId id, bool success);
    void DeliverRewardedResults();

    void RaisePauseMusic(bool pause);
    void RaiseBannerStatus(float bannerHeight);

private:
    struct RewardedRequest {
        std::string location;
        RewardedCallback callback;
        bool success = false;
    };

    void Notify(const SdkEvent& event);

    HandlerList<bool> pauseMusic_;
    HandlerList<float> bannerStatus_;
    HandlerList<const SdkEvent&> sinks_;
    int nextSubscriptionId_ = 1;
    RewardedRequestId nextRewardedId_ = 1;
    std::map<RewardedRequestId, RewardedRequest> awaiting_;  // shown, result not known yet
    std::vector<RewardedRequest> completed_;                 // result known, not yet delivered
};

}  // namespace engine
