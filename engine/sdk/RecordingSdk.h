#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkRecord.h"

namespace engine {

// The SDK for tests: records every call and result in order and plays a script. Rewarded videos
// are ready unless told otherwise and succeed unless a failure is queued; their results arrive
// on the next Tick, or only on DeliverPending while results are held.
class RecordingSdk : public PublisherSdk {
public:
    RecordingSdk() = default;

    // Readiness for every location without its own setting.
    void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
    void SetRewardedReady(std::string_view location, bool ready) { readyAt_[std::string(location)] = ready; }
    // Outcome of the next video that starts; videos beyond the queue succeed.
    void QueueRewardedResult(bool success) { scriptedResults_.push_back(success); }
    // While held, Tick delivers nothing: the result arrives whenever the test says.
    void HoldRewardedResults(bool hold) { holdResults_ = hold; }
    // Delivers the results of every started video now.
    void DeliverPending();
    void SetOfferPrivacySettings(bool offer) { offerPrivacy_ = offer; }

    using PublisherSdk::RaiseBannerStatus;
    using PublisherSdk::RaisePauseMusic;

    const std::vector<SdkRecord>& records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    // Analytics events with this name.
    int Count(std::string_view eventName) const;
    int Count(SdkCall call) const;
    int Count(SdkCall call, std::string_view name) const;
    // The latest analytics event with this name, or null.
    const SdkRecord* Last(std::string_view eventName) const;
    const SdkRecord* Last(SdkCall call) const;
    // Names of the analytics events in the order sent.
    std::vector<std::string> EventNames() const;

    bool ShouldOfferPrivacySettings() override;
    void ShowPrivacySettings() override { Record(SdkCall::PrivacySettings); }
    void ShowPrivacyPolicy() override { Record(SdkCall::PrivacyPolicy); }
    void ShowTermsOfUse() override { Record(SdkCall::TermsOfUse); }
    void ShowRateUsPopup() override { Record(SdkCall::RateUsPopup); }
    void RateUsButtonAction() override { Record(SdkCall::RateUsButton); }

protected:
    void InterstitialRequested(const std::string& location) override;
    bool RewardedReady(const std::string& location) override;
    bool RewardedRequested(const std::string& location, RewardedRequestId id) override;
    void EventLogged(const std::string& name, const AnalyticsParams& params) override;
    void RewardedDelivered(const std::string& location, bool success) override;
    void Advance(float realSeconds) override;

private:
    bool ReadyAt(const std::string& location) const;
    void Record(SdkCall call, std::string name = {}, AnalyticsParams params = {},
                std::optional<bool> result = std::nullopt);
    void CompleteStarted();

    bool rewardedReady_ = true;
    std::map<std::string, bool, std::less<>> readyAt_;
    std::deque<bool> scriptedResults_;
    bool holdResults_ = false;
    bool offerPrivacy_ = true;
    std::vector<std::pair<RewardedRequestId, bool>> started_;  // started, result not yet released
    std::vector<SdkRecord> records_;
};

}  // namespace engine
