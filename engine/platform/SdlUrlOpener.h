// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "engine/sdk/UrlOpener.h"

namespace engine {

// Opens pages with SDL's URL opener (xdg-open on a Linux desktop, a new tab in a browser), and
// only addresses that pass IsOpenableUrl. The game's stdout carries JSON lines, so whatever the
// opener or the browser it starts prints goes to /dev/null instead.
class SdlUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace engine
