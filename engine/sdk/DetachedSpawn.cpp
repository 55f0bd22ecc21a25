// DesktopUrlOpener's launcher on the desktop: a detached child process. (A page builds its own
// launcher instead, which hands the address to the browser.)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/log/Log.h"
#include "engine/sdk/DesktopUrlOpener.h"
#include "engine/sdk/SdkJson.h"

extern char** environ;

namespace engine {
namespace {

// Owns the posix_spawn attribute objects for the length of one spawn.
class SpawnActions {
public:
    SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
    ~SpawnActions() {
        if (ok_) posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    bool QuietStdio() {
        return ok_ && posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
               posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0;
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

}  // namespace

bool DesktopUrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    SpawnActions actions;
    if (!actions.QuietStdio()) {
        Log::Warning("Could not prepare to start " + SdkJsonString(argv[0]) + ".");
        return false;
    }
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
    if (error != 0) {
        Log::Warning("Could not start " + SdkJsonString(argv[0]) + ": " + std::strerror(error) + ".");
        return false;
    }
    // The opener hands the page on and exits; waiting for it off the main thread leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
