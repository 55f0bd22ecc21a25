/*
 * Carries the calls of the game to an implementation's hooks and the results back. A rewarded
 * request waits in awaiting_ until CompleteRewarded moves it to completed_, and
 * DeliverRewardedResults then empties that list and runs the callbacks. Tick advances the
 * implementation first and delivers second, so a video that ends during Advance is reported in the
 * same Tick. Hooks for starting, ticking and delivering run guarded, as do the handlers and sinks.
 */
#include "engine/sdk/PublisherSdk.h"

#include <cmath>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Not owned: whoever sets it keeps the SDK alive, and the destructor clears it.
PublisherSdk* currentSdk = nullptr;

}  // namespace

PublisherSdk::~PublisherSdk() {
    // Destroying an SDK that is not the current one must leave the current one in place.
    if (currentSdk == this) currentSdk = nullptr;
}

PublisherSdk* PublisherSdk::Current() { return currentSdk; }

void PublisherSdk::SetCurrent(PublisherSdk* sdk) { currentSdk = sdk; }

void PublisherSdk::ShowInterstitial(std::string_view location) {
    std::string where(location);
    // Observers are told before the hook runs, so they see the request even if the SDK shows
    // nothing.
    Notify({SdkEventKind::Interstitial, where, {}, false});
    InterstitialRequested(where);
}

bool PublisherSdk::IsRewardedVideoReady(std::string_view location) { return RewardedReady(std::string(location)); }

bool PublisherSdk::ShowRewardedVideo(std::string_view location, RewardedCallback callback) {
    const RewardedRequestId id = nextRewardedId_++;
    std::string where(location);
    awaiting_.emplace(id, RewardedRequest{where, std::move(callback), false});
    // Registered before the hook runs, so an SDK may complete the request from inside it.
    bool started = false;
    Guarded("Starting a rewarded video", [&] { started = RewardedRequested(where, id); });
    // The hook may already have completed the request and then returned false or failed; that
    // first result stands, and a second would only cause a warning.
    if (!started && awaiting_.count(id) != 0) CompleteRewarded(id, false);
    return started;
}

void PublisherSdk::LogEvent(std::string_view name, const AnalyticsParams& params) {
    std::string event(name);
    Notify({SdkEventKind::Analytics, event, params, false});
    EventLogged(event, params);
}

PublisherSdk::SubscriptionId PublisherSdk::SubscribePauseMusic(PauseMusicHandler handler) {
    // Ids come from one counter for both kinds of subscription and the sinks, so an id is found in
    // at most one list. With pause-music as 1 and banner as 2, Unsubscribe(2) misses in the first
    // list and removes from the second.
    const SubscriptionId id = nextSubscriptionId_++;
    pauseMusic_.Add(id, std::move(handler));
    return id;
}

PublisherSdk::SubscriptionId PublisherSdk::SubscribeBannerStatus(BannerStatusHandler handler) {
    const SubscriptionId id = nextSubscriptionId_++;
    bannerStatus_.Add(id, std::move(handler));
    return id;
}

void PublisherSdk::Unsubscribe(SubscriptionId id) {
    if (!pauseMusic_.Remove(id)) bannerStatus_.Remove(id);
}

int PublisherSdk::AddEventSink(SdkEventSink sink) {
    const int id = nextSubscriptionId_++;
    sinks_.Add(id, std::move(sink));
    return id;
}

void PublisherSdk::RemoveEventSink(int id) { sinks_.Remove(id); }

void PublisherSdk::Tick(float realSeconds) {
    // A bad frame time must not rewind or freeze the ads' countdowns.
    const float seconds = std::isfinite(realSeconds) && realSeconds > 0.0f ? realSeconds : 0.0f;
    Guarded("Publisher SDK tick", [&] { Advance(seconds); });
    DeliverRewardedResults();
}

bool PublisherSdk::CompleteRewarded(RewardedRequestId id, bool success) {
    auto found = awaiting_.find(id);
    if (found == awaiting_.end()) {
        Log::Warning("Publisher SDK: ignored a second or unknown result for rewarded video " + std::to_string(id) +
                     ".");
        return false;
    }
    RewardedRequest request = std::move(found->second);
    // Once erased, the id is unknown, which is how a second result gets refused.
    awaiting_.erase(found);
    request.success = success;
    completed_.push_back(std::move(request));
    return true;
}

void PublisherSdk::DeliverRewardedResults() {
    // Taken out first: a callback may start another video, whose result waits for the next Tick.
    std::vector<RewardedRequest> due = std::move(completed_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    completed_.clear();
    for (RewardedRequest& request : due) {
        // Sinks hear the result first, then the implementation's hook, then the game's callback.
        // Each is guarded separately, so a failure in one does not keep the result from the next.
        Notify({SdkEventKind::Rewarded, request.location, {}, request.success});
        Guarded("Rewarded video result", [&] { RewardedDelivered(request.location, request.success); });
        if (request.callback) Guarded("Rewarded video callback", [&] { request.callback(request.success); });
    }
}

void PublisherSdk::RaisePauseMusic(bool pause) { pauseMusic_.Raise(pause, "Pause-music handler"); }

void PublisherSdk::RaiseBannerStatus(float bannerHeight) { bannerStatus_.Raise(bannerHeight, "Banner status handler"); }

void PublisherSdk::Notify(const SdkEvent& event) { sinks_.Raise(event, "SDK event sink"); }

}  // namespace engine
