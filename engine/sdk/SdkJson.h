#pragma once
#include <string>
#include <string_view>

#include "engine/sdk/SdkEvent.h"

namespace engine {

// One event as a single JSON line (no newline), the form shared by --print-events and
// analytics.jsonl:
//   {"type":"analytics","name":"missionStarted","params":{"missionType":"level","missionID":1}}
//   {"type":"ad","kind":"interstitial","location":"LevelComplete"}
//   {"type":"ad","kind":"rewarded","location":"healthButton_MainMenu","result":true}
// Parameters keep their order; bytes that are not UTF-8 show as U+FFFD instead of failing.
std::string SdkJson(const SdkEvent& event);

// The text as a JSON string literal, so a name with quotes or newlines stays on one log line.
std::string SdkJsonString(std::string_view text);

}  // namespace engine
