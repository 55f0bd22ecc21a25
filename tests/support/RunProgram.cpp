#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

// However a test program is started (ctest or by hand), the games it starts keep their log and
// crash reports out of the developer's own state folder, never wait on an error box, and speak
// English whatever the machine's locale, as the texts and event logs the tests expect are written.
// A test that wants otherwise sets the variable itself.
const bool kGamesEnvironmentSet = [] {
    const std::string state = (std::filesystem::temp_directory_path() / "bellybash-test-state").string();
    setenv("XDG_STATE_HOME", state.c_str(), 0);
    setenv("BELLYBASH_ERROR_BOX", "0", 0);
    setenv("LC_ALL", "C.UTF-8", 1);
    return true;
}();

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    // These pointers borrow from program and args, which outlive the spawn call. The list starts
    // with the program's name and must end in null.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // There is no PATH search, so program has to be a path.
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or the reads below would never see the end of the
    // streams.
    close(outPipe[1]);
    close(errPipe[1]);
    ProgramResult result;
    if (rc != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        result.err = "spawn failed";
        return result;
    }
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    // Both pipes are watched at once: reading one to its end first could hang when the child fills
    // the other.
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                // poll ignores negative descriptors, so the finished stream drops out while the
                // other goes on.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal maps to 128 plus its number, as shells do: signal 9 gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

namespace {

// Every folder handed out is removed when the test program exits, so runs leave nothing in /tmp
// even when a test fails half way.
class TempFolders {
public:
    ~TempFolders() {
        std::error_code ignored;
        for (const std::string& folder : folders_) std::filesystem::remove_all(folder, ignored);
    }
    void Keep(const std::string& folder) {
        std::lock_guard lock(mutex_);
        folders_.push_back(folder);
    }

private:
    std::mutex mutex_;
    std::vector<std::string> folders_;
};

TempFolders& MadeFolders() {
    static TempFolders folders;
    return folders;
}

}  // namespace

std::string MakeTempFolder() {
    std::string pattern = ::testing::TempDir() + "bellybash-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    MadeFolders().Keep(pattern);
    return pattern;
}
