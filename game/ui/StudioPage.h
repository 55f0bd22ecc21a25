#pragma once
#include <string>

namespace engine {
class UrlOpener;
}

// The studio's page behind the settings popup's "PP" button. Its address is a setting: none
// until the app sets one (the game's own credits page). The app installs the opener (the
// desktop's); without one the address is only logged, which is what headless runs and tests want.
class StudioPage {
public:
    // Empty while none is set.
    static const std::string& Url();
    // An address that is not openable (IsOpenableUrl) is refused with an error; the old one stays.
    static bool SetUrl(const std::string& url);
    // Back to no address.
    static void Forget();
    // Not owned; it must outlive its installation. Null: log only.
    static void SetOpener(engine::UrlOpener* opener);

    // Returns whether the page was handed to an opener.
    static bool Open();
};
