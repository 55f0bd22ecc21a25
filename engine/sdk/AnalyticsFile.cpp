/*
 * Appends lines to one file until something fails: the constructor and Append both report through
 * GiveUp, which clears the flag Append checks first, so a failed file is not tried again.
 */
#include "engine/sdk/AnalyticsFile.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/sdk/SdkJson.h"

namespace engine {

AnalyticsFile::AnalyticsFile(std::filesystem::path file) : path_(std::move(file)) {
    if (path_.empty()) return;
    out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    usable_ = out_.is_open();
    if (!usable_) GiveUp("cannot be opened for appending");
}

bool AnalyticsFile::Append(std::string_view line) {
    if (!usable_) return false;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.put('\n');
    // Flushing before the check makes a failed write show up for this line.
    out_.flush();
    if (!out_) {
        GiveUp("could not be written");
        return false;
    }
    return true;
}

void AnalyticsFile::GiveUp(const char* what) {
    usable_ = false;
    Log::Warning("Analytics file " + SdkJsonString(path_.string()) + " " + what +
                 "; analytics are kept in memory only.");
}

}  // namespace engine
