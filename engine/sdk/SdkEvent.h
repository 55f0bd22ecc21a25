#pragma once
#include <functional>
#include <string>

#include "engine/sdk/AnalyticsParams.h"

namespace engine {

enum class SdkEventKind { Analytics, Interstitial, Rewarded };

// What an SDK reports to its observers: an analytics event as sent, an interstitial request, or
// a rewarded video once its result is known.
struct SdkEvent {
    SdkEventKind kind = SdkEventKind::Analytics;
    std::string name;        // the event name, or the ad location
    AnalyticsParams params;  // analytics only
    bool result = false;     // rewarded only: the video was watched to the end

    bool operator==(const SdkEvent&) const = default;
};

using SdkEventSink = std::function<void(const SdkEvent&)>;

}  // namespace engine
