#include "app/balance/BalanceProcesses.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool BalanceProcesses::Start(int tag, const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& folder, std::string* error) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string out = (folder / "stdout").string();
    const std::string err = (folder / "stderr").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        *error = "cannot start " + program + ": " + std::strerror(failed);
        return false;
    }
    running_[pid] = Running{tag, folder};
    return true;
}

std::optional<BalanceProcesses::Finished> BalanceProcesses::WaitAny() {
    while (!running_.empty()) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0 && errno == EINTR) continue;
        if (pid < 0) break;
        auto it = running_.find(pid);
        if (it == running_.end()) continue;  // not one of ours
        Finished done;
        done.tag = it->second.tag;
        done.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        done.output = ReadWhole(it->second.folder / "stdout");
        done.errorText = ReadWhole(it->second.folder / "stderr");
        running_.erase(it);
        return done;
    }
    return std::nullopt;
}

std::string OwnExecutable() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("bellybash") : self.string();
}
