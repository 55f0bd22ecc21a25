/*
 * Passes ad requests to the publisher SDK and logs the rewarded-video events around them. A
 * rewarded request logs the click, checks that a video is ready, and then hands the SDK a callback
 * that logs a watched video before telling the caller. The events share one source for the level
 * number: the current interface, or Prefs when there is none. The SDK is looked up afresh on each
 * call, so a missing one makes an interstitial request do nothing.
 */
#include "game/services/admanager.h"

#include <utility>

#include "engine/core/Prefs.h"
#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsParams.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/services/AnalyticsLogger.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PersistentInstance.h"
#include "game/shell/PrefKeys.h"

using engine::PublisherSdk;

void admanager::Awake() { ClaimPersistentInstance(Instance, *this); }

void admanager::Start() {
    // Only the instance that won the claim in Awake takes the interface.
    if (Instance.get() != this) return;
    UI = level::Interface();
}

void admanager::ShowInterstitialAds(const std::string& location) {
    if (PublisherSdk* sdk = PublisherSdk::Current()) sdk->ShowInterstitial(location);
}

bool admanager::OnRewardButtonClicked(const std::string& location, RewardCallback onComplete) {
    // Logged before the readiness check, so a press with no video to show is still counted, with
    // adReady 0.
    RvClickedEvent(location);

    PublisherSdk* sdk = PublisherSdk::Current();
    // A missing SDK is handled like a video that is not ready: the popup appears and the callback
    // is dropped uncalled.
    if (!sdk || !sdk->IsRewardedVideoReady(location)) {
        if (LevelInterface* ui = level::Interface()) ui->NoAdsMenu();
        return false;
    }

    // The manager outlives every scene, but a result arriving while the app shuts down must not
    // touch it; the caller's callback still hears the result.
    engine::Ref<admanager> self(this);
    return sdk->ShowRewardedVideo(location, [self, location, onComplete = std::move(onComplete)](bool success) {
        engine::Log::Info(std::string("Rewarded Ad: ") + (success ? "true" : "false"));
        if (success)
            if (admanager* manager = self.get()) manager->RvWatchedEvent(location);
        if (onComplete) onComplete(success);
    });
}

void admanager::RvImpressionEvent(const std::string& location) {
    engine::AnalyticsParams params;
    params.Add("location", location).Add("adReady", VideoReady(location) ? 1 : 0).Add("lastMissionID", LastMissionId());
    AnalyticsLogger::Log("rvImpression", params);
}

void admanager::RvClickedEvent(const std::string& location) {
    engine::AnalyticsParams params;
    params.Add("location", location).Add("adReady", VideoReady(location) ? 1 : 0).Add("lastMissionID", LastMissionId());
    AnalyticsLogger::Log("rvClicked", params);
}

void admanager::RvWatchedEvent(const std::string& location) {
    engine::AnalyticsParams params;
    params.Add("location", location).Add("lastMissionID", LastMissionId());
    AnalyticsLogger::Log("rvWatched", params);
}

void admanager::RefreshUI() {
    // A reference that is still alive is kept; the lookup happens only once it is empty.
    if (!UI) UI = level::Interface();
}

int admanager::LastMissionId() {
    // Refreshed for each event, because this manager outlives the level scenes whose interface it
    // points to.
    RefreshUI();
    // Between level scenes there is no interface; the stored number is the one it would copy.
    if (LevelInterface* ui = UI.get()) return ui->levelPrefNo;
    return engine::Prefs::GetInt(PrefKeys::levelnumber, PrefDefaults::levelnumber);
}

bool admanager::VideoReady(const std::string& location) {
    PublisherSdk* sdk = PublisherSdk::Current();
    // With no SDK this is false, which the events report as adReady 0.
    return sdk && sdk->IsRewardedVideoReady(location);
}
