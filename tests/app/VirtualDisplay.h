#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/RunProgram.h"

// A private X server (Xvfb) for one test, and xdotool to act on it as a player would: real
// pointer and key events through the server. While it lives, DISPLAY names it, so games and
// tools started by the test use it.
class VirtualDisplay {
public:
    // Why a test cannot run here (Xvfb missing, or xdotool when it acts on the display), or empty.
    static std::string MissingTools(bool withXdotool);

    // Starts the server with one screen of width x height pixels; started() says whether it did.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool started() const { return !name_.empty(); }
    const std::string& name() const { return name_; }

    // Runs xdotool with `args` on this display.
    ProgramResult Xdo(const std::vector<std::string>& args) const;
    // The id of the window titled `title`, waiting up to `seconds` for it to be shown; empty when
    // it never is.
    std::string WaitForWindow(const std::string& title, int seconds) const;
    struct Size {
        int width = 0;
        int height = 0;
    };
    Size WindowSize(const std::string& window) const;

private:
    pid_t server_ = -1;
    std::string name_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

// The full path of `name` on PATH, or empty.
std::string FindOnPath(const std::string& name);
