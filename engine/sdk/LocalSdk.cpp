/*
 * Simulates ads as an overlay with a countdown, keeps analytics events and opens the pages behind
 * the screens. An accepted ad request goes through StartAd, which fills overlay_ and pauses the
 * music; Advance then counts the time, and either the countdown or CloseAd ends the ad through
 * FinishAd. While overlay_ is set, further ad requests are turned down. shownSeconds_ and
 * showingRewardedId_ belong to the ad on screen and are set anew when the next one starts.
 */
#include "engine/sdk/LocalSdk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/sdk/OpenableUrl.h"
#include "engine/sdk/SdkJson.h"

namespace engine {
namespace {

std::filesystem::path AnalyticsPath(const std::filesystem::path& dataFolder) {
    // Joining an empty folder would give a bare file name, which resolves against the working
    // directory, so the empty path is passed on instead.
    return dataFolder.empty() ? std::filesystem::path{} : dataFolder / LocalSdk::kAnalyticsFileName;
}

// A bad setting shows the ad for no time rather than forever.
float Duration(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

LocalSdk::LocalSdk(LocalSdkSettings settings, const std::filesystem::path& dataFolder,
                   std::unique_ptr<UrlOpener> opener)
    : settings_(std::move(settings)), opener_(std::move(opener)), analyticsFile_(AnalyticsPath(dataFolder)) {}

bool LocalSdk::CloseAd() {
    if (!overlay_ || !overlay_->closable) return false;
    FinishAd(false);
    return true;
}

void LocalSdk::ShowPrivacySettings() { ShowScreen("privacySettings", nullptr); }

void LocalSdk::ShowPrivacyPolicy() { ShowScreen("privacyPolicy", &settings_.privacyPolicyUrl); }

void LocalSdk::ShowTermsOfUse() { ShowScreen("termsOfUse", &settings_.termsOfUseUrl); }

void LocalSdk::ShowRateUsPopup() { ShowScreen("rateUsPopup", nullptr); }

void LocalSdk::RateUsButtonAction() { ShowScreen("rateUsButton", &settings_.storePageUrl); }

void LocalSdk::InterstitialRequested(const std::string& location) {
    if (!settings_.interstitialsAvailable || overlay_) return;  // nothing to show: the game goes on
    // Recorded and printed as every request is; nothing covers the game.
    if (!settings_.showsInterstitials) return;
    StartAd(AdKind::Interstitial, location, settings_.interstitialSeconds, 0);
}

bool LocalSdk::RewardedReady(const std::string& /*location*/) { return settings_.rewardedReady; }

bool LocalSdk::RewardedRequested(const std::string& location, RewardedRequestId id) {
    // Returning false is enough to refuse: ShowRewardedVideo then queues the false result for the
    // callback.
    if (!settings_.rewardedReady || overlay_) return false;
    StartAd(AdKind::Rewarded, location, settings_.rewardedSeconds, id);
    return true;
}

void LocalSdk::EventLogged(const std::string& name, const AnalyticsParams& params) {
    SdkEvent event{SdkEventKind::Analytics, name, params, false};
    // The line is built before the event is moved into the deque below.
    analyticsFile_.Append(SdkJson(event));
    analytics_.push_back(std::move(event));
    if (analytics_.size() > kRecentEvents) analytics_.pop_front();
}

void LocalSdk::Advance(float realSeconds) {
    if (!overlay_) return;
    // Fails on the first Advance after the start, without counting any time.
    if (overlay_->kind == AdKind::Rewarded && settings_.rewardedClosedEarly) {
        FinishAd(false);
        return;
    }
    shownSeconds_ += realSeconds;
    overlay_->secondsLeft = std::max(0.0f, overlay_->secondsTotal - shownSeconds_);
    // With the default 2 s length and 1 s delay, two steps of 0.6 s give 1.2 s shown: 0.8 s left,
    // and closable.
    if (overlay_->kind == AdKind::Interstitial && shownSeconds_ >= settings_.interstitialClosableAfterSeconds)
        overlay_->closable = true;
    if (overlay_->secondsLeft <= 0.0f) FinishAd(true);
}

void LocalSdk::StartAd(AdKind kind, const std::string& location, float seconds, RewardedRequestId id) {
    const float total = Duration(seconds);
    // A zero, negative or non-finite delay makes an interstitial closable from the start.
    const bool closable = kind == AdKind::Rewarded || Duration(settings_.interstitialClosableAfterSeconds) <= 0.0f;
    overlay_ = AdDisplay{kind, location, total, total, closable};
    shownSeconds_ = 0.0f;
    // Interstitials pass 0, which no rewarded request has, as those ids start at 1.
    showingRewardedId_ = id;
    RaisePauseMusic(true);
}

void LocalSdk::FinishAd(bool watchedToEnd) {
    // Needs overlay_ to be set, which both callers check. Kind and id are copied because the state
    // is cleared before anyone is told.
    const AdKind kind = overlay_->kind;
    const RewardedRequestId id = showingRewardedId_;
    overlay_.reset();
    showingRewardedId_ = 0;
    // The result only waits for the next delivery, so the music is back before the game hears it.
    if (kind == AdKind::Rewarded) CompleteRewarded(id, watchedToEnd);
    RaisePauseMusic(false);  // last: a handler may start the next ad
}

void LocalSdk::ShowScreen(const char* screen, const std::string* url) {
    shownScreens_.emplace_back(screen);
    Log::Info(std::string("Publisher SDK: ") + screen + " shown.");
    if (url != nullptr) OpenUrl(*url);
}

void LocalSdk::OpenUrl(const std::string& url) {
    if (url.empty()) {
        Log::Info("Publisher SDK: no page set for this screen");
        return;
    }
    if (!IsOpenableUrl(url)) {
        // Quoted as JSON because a refused address may hold line breaks; the messages below print
        // only addresses that passed the check.
        Log::Warning("Publisher SDK: not opening " + SdkJsonString(url) +
                     ": only web pages and the game's own pages are opened.");
        return;
    }
    if (settings_.headless || !opener_) {
        Log::Info("Publisher SDK: " + std::string(settings_.headless ? "headless" : "no opener") + ", not opening " +
                  url);
        return;
    }
    if (!opener_->Open(url)) Log::Warning("Publisher SDK: could not open " + url);
}

}  // namespace engine
