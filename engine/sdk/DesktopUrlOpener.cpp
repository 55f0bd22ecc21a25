/*
 * Screens each address with IsOpenableUrl and hands the accepted ones to whichever launcher the
 * constructor stored.
 */
#include "engine/sdk/DesktopUrlOpener.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/sdk/OpenableUrl.h"
#include "engine/sdk/SdkJson.h"

namespace engine {

DesktopUrlOpener::DesktopUrlOpener() : launcher_(&DesktopUrlOpener::SpawnDetached) {}

DesktopUrlOpener::DesktopUrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Not opening " + SdkJsonString(url) + ": only http and https pages are opened.");
        return false;
    }
    // Calling an empty std::function throws, so the launcher is tested first and its absence just
    // returns false.
    return launcher_ && launcher_({"xdg-open", url});
}

}  // namespace engine
