// Any bytes as a recording: a header and events, or one error line naming the line, never a
// crash. What was read writes out as a header that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/recording/RecordingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    RecordingHeader header;
    InputScript script;
    std::string error;
    if (!ParseRecording(text, "fuzz.rec", &header, &script, &error, size % 2 == 0)) {
        if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    if (header.frames > kMaxRecordedFrames || header.screenWidth < 1 || header.screenHeight < 1) __builtin_trap();
    RecordingHeader again;
    InputScript none;
    const std::string rewritten =
        RecordingHeaderText(header) + RecordingTrailerText(header.frames < 0 ? 0 : header.frames);
    if (!ParseRecording(rewritten, "again.rec", &again, &none, &error)) __builtin_trap();
    if (again.storeJson != header.storeJson || again.options.seed.value_or(1) != header.options.seed.value_or(1) ||
        again.options.scene != header.options.scene || again.options.autoplay != header.options.autoplay ||
        again.options.autoplayProfile != header.options.autoplayProfile ||
        again.options.levels != header.options.levels || again.options.sdkRewarded != header.options.sdkRewarded)
        __builtin_trap();
    return 0;
}
