/*
 * Logs calls and results into records_ and answers them from settings made beforehand. A video
 * that starts gets its outcome at once, but it stays in started_ until CompleteStarted hands it to
 * the base class, which queues it for delivery. Advance does that on a Tick unless results are
 * held; DeliverPending does it regardless and delivers straight away.
 */
#include "engine/sdk/RecordingSdk.h"

#include <algorithm>

namespace engine {

void RecordingSdk::DeliverPending() {
    CompleteStarted();
    DeliverRewardedResults();
}

int RecordingSdk::Count(std::string_view eventName) const { return Count(SdkCall::AnalyticsEvent, eventName); }

int RecordingSdk::Count(SdkCall call) const {
    return static_cast<int>(
        std::count_if(records_.begin(), records_.end(), [&](const SdkRecord& r) { return r.call == call; }));
}

int RecordingSdk::Count(SdkCall call, std::string_view name) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const SdkRecord& r) { return r.call == call && r.name == name; }));
}

const SdkRecord* RecordingSdk::Last(std::string_view eventName) const {
    // Searches from the newest record back. The pointer leads into records_, so a later call that
    // adds a record, or ClearRecords, may leave it dangling.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->call == SdkCall::AnalyticsEvent && it->name == eventName) return &*it;
    return nullptr;
}

const SdkRecord* RecordingSdk::Last(SdkCall call) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->call == call) return &*it;
    return nullptr;
}

std::vector<std::string> RecordingSdk::EventNames() const {
    std::vector<std::string> names;
    for (const SdkRecord& r : records_)
        if (r.call == SdkCall::AnalyticsEvent) names.push_back(r.name);
    return names;
}

bool RecordingSdk::ShouldOfferPrivacySettings() {
    Record(SdkCall::PrivacyQuery, {}, {}, offerPrivacy_);
    return offerPrivacy_;
}

void RecordingSdk::InterstitialRequested(const std::string& location) { Record(SdkCall::Interstitial, location); }

bool RecordingSdk::RewardedReady(const std::string& location) {
    const bool ready = ReadyAt(location);
    Record(SdkCall::RewardedReadyQuery, location, {}, ready);
    return ready;
}

bool RecordingSdk::RewardedRequested(const std::string& location, RewardedRequestId id) {
    const bool ready = ReadyAt(location);
    Record(SdkCall::RewardedShow, location, {}, ready);
    // A refused video takes nothing from the script: a queued false stays for the next one that
    // starts. It also skips started_, so the next Tick reports its failure even while results are
    // held.
    if (!ready) return false;
    bool success = true;
    if (!scriptedResults_.empty()) {
        success = scriptedResults_.front();
        scriptedResults_.pop_front();
    }
    started_.emplace_back(id, success);
    return true;
}

void RecordingSdk::EventLogged(const std::string& name, const AnalyticsParams& params) {
    Record(SdkCall::AnalyticsEvent, name, params);
}

void RecordingSdk::RewardedDelivered(const std::string& location, bool success) {
    // The base class calls this just before the callback, so the result precedes whatever the
    // callback records.
    Record(SdkCall::RewardedResult, location, {}, success);
}

void RecordingSdk::Advance(float /*realSeconds*/) {
    if (!holdResults_) CompleteStarted();
}

bool RecordingSdk::ReadyAt(const std::string& location) const {
    auto found = readyAt_.find(location);
    // A location's own setting wins over the general one, whichever was set last.
    return found != readyAt_.end() ? found->second : rewardedReady_;
}

void RecordingSdk::Record(SdkCall call, std::string name, AnalyticsParams params, std::optional<bool> result) {
    records_.push_back({call, std::move(name), std::move(params), result});
}

void RecordingSdk::CompleteStarted() {
    // Taken out first, so each started video is completed once; completing only queues the result
    // and runs no callback.
    std::vector<std::pair<RewardedRequestId, bool>> started = std::move(started_);
    started_.clear();
    for (const auto& [id, success] : started) CompleteRewarded(id, success);
}

}  // namespace engine
