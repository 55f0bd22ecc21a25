#pragma once
#include <string>

namespace engine {
class UrlOpener;
}

// The studio's web page behind the settings popup's "PP" button. Its address is a setting: the
// default below until the app sets another. The app installs the opener (the desktop browser);
// without one the address is only logged, which is what headless runs and tests want.
class StudioPage {
public:
    static constexpr const char* kDefaultUrl = "https://bellybash.example.com";

    static const std::string& Url();
    // An address that is not a plain web page is refused with an error; the old one stays.
    static bool SetUrl(const std::string& url);
    // Not owned; it must outlive its installation. Null: log only.
    static void SetOpener(engine::UrlOpener* opener);

    // Returns whether the page was handed to an opener.
    static bool Open();
};
