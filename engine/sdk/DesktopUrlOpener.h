#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/UrlOpener.h"

namespace engine {

// Hands web pages to the desktop with `xdg-open URL`: the program and the address as separate
// arguments, never through a shell, and only addresses that pass IsOpenableUrl.
class DesktopUrlOpener : public UrlOpener {
public:
    // Starts a program from its argument list; returns whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    DesktopUrlOpener();  // launches with SpawnDetached
    explicit DesktopUrlOpener(Launcher launcher);

    bool Open(const std::string& url) override;

    // posix_spawnp with stdin and stdout on /dev/null (the game's stdout carries JSON lines);
    // the child is reaped in the background. Logs and returns false when it cannot start.
    static bool SpawnDetached(const std::vector<std::string>& argv);

private:
    Launcher launcher_;
};

}  // namespace engine
