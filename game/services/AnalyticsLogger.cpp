/*
 * Looks up the current SDK on each call, so an event logged before one exists is lost, not queued.
 */
#include "game/services/AnalyticsLogger.h"

#include "engine/sdk/PublisherSdk.h"

void AnalyticsLogger::Log(std::string_view name, const engine::AnalyticsParams& params) {
    if (engine::PublisherSdk* sdk = engine::PublisherSdk::Current()) sdk->LogEvent(name, params);
}
