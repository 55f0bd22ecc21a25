/*
 * Spawns child programs directly and collects them in whatever order they end. Start files each
 * child's pid with the caller's tag and folder; WaitAny reaps a child, looks its pid up in that
 * map and reads its output back from the two files in the folder. Children that run at the same
 * time therefore need different folders. KillAll, also called by the destructor, ends and reaps
 * whatever is still in the map.
 */
#include "app/balance/BalanceProcesses.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/balance/StopSignals.h"

extern char** environ;

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

BalanceProcesses::~BalanceProcesses() { KillAll(); }

bool BalanceProcesses::Start(int tag, const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& folder, std::string* error,
                             const std::filesystem::path& workingDir) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must stay unchanged and alive until the
    // spawn call returns.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string out = (folder / "stdout").string();
    const std::string err = (folder / "stderr").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // After the opens, which may name folders relative to ours.
    if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&files, workingDir.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A child inherits the signal mask, and this process may hold SIGINT, SIGTERM and SIGCHLD
    // blocked; without an explicit mask the child would start with them blocked too.
    posix_spawnattr_setsigmask(&attributes, &StopSignals::ChildMask());
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    // The posix_spawn functions return the error number, so the message below is built from failed
    // and not from errno.
    const int failed = posix_spawnp(&pid, program.c_str(), &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        *error = "cannot start " + program + ": " + std::strerror(failed);
        return false;
    }
    running_[pid] = Running{tag, folder};
    return true;
}

std::optional<BalanceProcesses::Finished> BalanceProcesses::WaitAny() {
    // Poll empties the signal descriptor before waitpid looks. A child that ends after that look
    // raises a new SIGCHLD, which makes the Wait below return at once, so no ending is missed.
    while (!running_.empty() && signals_.Poll() == 0) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid < 0 && errno == EINTR) continue;
        if (pid < 0) break;
        if (pid == 0) {
            signals_.Wait(-1);  // a child's end or a stop
            continue;
        }
        auto it = running_.find(pid);
        if (it == running_.end()) continue;  // not one of ours
        Finished done;
        done.tag = it->second.tag;
        // A child killed by a signal has no exit code, so WIFEXITED has to hold before the code
        // counts.
        done.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        done.output = ReadWhole(it->second.folder / "stdout");
        done.errorText = ReadWhole(it->second.folder / "stderr");
        running_.erase(it);
        return done;
    }
    return std::nullopt;
}

void BalanceProcesses::KillAll() {
    // All are signalled before the first wait, so they end side by side and not one after another.
    for (const auto& [pid, unused] : running_) kill(pid, SIGKILL);
    for (const auto& [pid, unused] : running_) waitpid(pid, nullptr, 0);
    running_.clear();
}
