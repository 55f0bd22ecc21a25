// SPDX-License-Identifier: MIT
#include "engine/platform/SdlUrlOpener.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "engine/log/Log.h"
#include "engine/sdk/OpenableUrl.h"
#include "engine/sdk/SdkJson.h"

namespace engine {
namespace {

// stdout on /dev/null while it lives. SDL starts the opener before it returns, so the opener's
// processes inherit /dev/null and the game's own output is back untouched afterwards.
class SilencedStdout {
public:
    SilencedStdout() {
#ifndef __EMSCRIPTEN__  // a page starts no processes
        std::cout.flush();
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDOUT_FILENO);
        if (null >= 0) close(null);
#endif
    }
    ~SilencedStdout() {
        if (saved_ < 0) return;
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    SilencedStdout(const SilencedStdout&) = delete;
    SilencedStdout& operator=(const SilencedStdout&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

bool SdlUrlOpener::Open(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Not opening " + SdkJsonString(url) + ": only web pages and the game's own pages are opened.");
        return false;
    }
    int failed = 0;
    {
        const SilencedStdout quiet;
        failed = SDL_OpenURL(url.c_str());
    }
    if (failed != 0) {
        Log::Warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
