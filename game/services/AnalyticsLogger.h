#pragma once
#include <string_view>

#include "engine/sdk/AnalyticsParams.h"

// The one place the game's analytics leave for the publisher SDK. The publisher asks for every
// event on analytics target 4 with its timed-event and internal-event options off; the engine's
// SDK has a single analytics logger without such options, so they are fixed here and the event
// goes out as a name and its ordered parameters.
struct AnalyticsLogger {
    static constexpr int target = 4;
    static constexpr bool timedEvent = false;
    static constexpr bool internalEvent = false;

    // Dropped when there is no SDK; nothing is reported back.
    static void Log(std::string_view name, const engine::AnalyticsParams& params);
};
