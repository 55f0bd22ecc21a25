/*
 * Gives each kind of recorded call a fixed text name; the strings are literals, so callers may
 * keep the pointer and must not free it.
 */
#include "engine/sdk/SdkRecord.h"

namespace engine {

const char* SdkCallName(SdkCall call) {
    switch (call) {
        case SdkCall::Interstitial:
            return "interstitial";
        case SdkCall::RewardedReadyQuery:
            return "rewardedReadyQuery";
        case SdkCall::RewardedShow:
            return "rewardedShow";
        case SdkCall::RewardedResult:
            return "rewardedResult";
        case SdkCall::AnalyticsEvent:
            return "analyticsEvent";
        case SdkCall::PrivacyQuery:
            return "privacyQuery";
        case SdkCall::PrivacySettings:
            return "privacySettings";
        case SdkCall::PrivacyPolicy:
            return "privacyPolicy";
        case SdkCall::TermsOfUse:
            return "termsOfUse";
        case SdkCall::RateUsPopup:
            return "rateUsPopup";
        case SdkCall::RateUsButton:
            return "rateUsButton";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    return "unknown";
}

}  // namespace engine
