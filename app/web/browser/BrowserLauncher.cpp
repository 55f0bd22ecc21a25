// In a page the desktop's launcher (`xdg-open URL`, DesktopUrlOpener) is the browser itself: the
// address, already checked to be http or https, opens in a new tab.
#include "app/web/browser/PageBridge.h"
#include "engine/sdk/DesktopUrlOpener.h"

namespace engine {

bool DesktopUrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.size() < 2) return false;
    PageBridge::OpenPage(argv.back().c_str());
    return true;
}

}  // namespace engine
