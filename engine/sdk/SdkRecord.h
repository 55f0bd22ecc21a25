#pragma once
#include <optional>
#include <string>

#include "engine/sdk/AnalyticsParams.h"

namespace engine {

enum class SdkCall {
    Interstitial,
    RewardedReadyQuery,  // result: the answer given
    RewardedShow,        // result: whether the video started
    RewardedResult,      // result: the outcome delivered to the game
    AnalyticsEvent,
    PrivacyQuery,  // result: the answer given
    PrivacySettings,
    PrivacyPolicy,
    TermsOfUse,
    RateUsPopup,
    RateUsButton,
};

const char* SdkCallName(SdkCall call);

// One call the game made to a RecordingSdk, or one result it received.
struct SdkRecord {
    SdkCall call = SdkCall::AnalyticsEvent;
    std::string name;        // event name or ad location; empty for the screens
    AnalyticsParams params;  // analytics only
    std::optional<bool> result;

    bool operator==(const SdkRecord&) const = default;
};

}  // namespace engine
