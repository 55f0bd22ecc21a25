#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AdDisplay.h"
#include "engine/sdk/AnalyticsFile.h"
#include "engine/sdk/LocalSdkSettings.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkEvent.h"
#include "engine/sdk/UrlOpener.h"

namespace engine {

// The SDK of the desktop and headless builds. Ads are overlays with a countdown in real time;
// the music is paused while one shows. A rewarded video succeeds when its countdown runs out and
// fails when closed before. Analytics go to <data folder>/analytics.jsonl, one JSON line each,
// and are kept in memory too. The privacy and rating screens are recorded, and the pages behind
// them are opened in the browser (logged only when headless).
class LocalSdk : public PublisherSdk {
public:
    static constexpr const char* kAnalyticsFileName = "analytics.jsonl";

    // An empty data folder keeps analytics in memory only. Without an opener (headless runs and
    // tools) the pages' addresses are only logged.
    LocalSdk(LocalSdkSettings settings, const std::filesystem::path& dataFolder,
             std::unique_ptr<UrlOpener> opener = nullptr);

    // Changes apply to the next ad; the one showing keeps its countdown.
    LocalSdkSettings& settings() { return settings_; }
    const LocalSdkSettings& settings() const { return settings_; }

    const std::optional<AdDisplay>& currentOverlay() const { return overlay_; }
    // The player's close button: ends the ad if it may be closed now. Returns whether it closed.
    bool CloseAd();

    // The latest analytics events, oldest first; the analytics file keeps them all. Memory holds
    // only the last kRecentEvents, so a session of any length stays the same size.
    static constexpr std::size_t kRecentEvents = 64;
    const std::deque<SdkEvent>& analyticsEvents() const { return analytics_; }
    const AnalyticsFile& analyticsFile() const { return analyticsFile_; }
    // Names of the screens shown so far, in order: "privacySettings", "privacyPolicy",
    // "termsOfUse", "rateUsPopup", "rateUsButton".
    const std::vector<std::string>& shownScreens() const { return shownScreens_; }

    bool ShouldOfferPrivacySettings() override { return settings_.offerPrivacySettings; }
    void ShowPrivacySettings() override;
    void ShowPrivacyPolicy() override;
    void ShowTermsOfUse() override;
    void ShowRateUsPopup() override;
    void RateUsButtonAction() override;

protected:
    void InterstitialRequested(const std::string& location) override;
    bool RewardedReady(const std::string& location) override;
    bool RewardedRequested(const std::string& location, RewardedRequestId id) override;
    void EventLogged(const std::string& name, const AnalyticsParams& params) override;
    void Advance(float realSeconds) override;

private:
    void StartAd(AdKind kind, const std::string& location, float seconds, RewardedRequestId id);
    void FinishAd(bool watchedToEnd);
    void ShowScreen(const char* screen, const std::string* url);
    void OpenUrl(const std::string& url);

    LocalSdkSettings settings_;
    std::unique_ptr<UrlOpener> opener_;
    AnalyticsFile analyticsFile_;
    std::deque<SdkEvent> analytics_;
    std::vector<std::string> shownScreens_;
    std::optional<AdDisplay> overlay_;
    float shownSeconds_ = 0.0f;
    RewardedRequestId showingRewardedId_ = 0;
};

}  // namespace engine
