/*
 * Starts the game as a child process, reads its stdout through a pipe and collects its exit code.
 * `pid_` is positive from a successful spawn until the child is reaped, and `out_` is -1 whenever
 * there is no pipe left to read. ReadMore is the one place that takes bytes from the pipe; it
 * appends them to `pending_`, from which NextLine cuts whole lines and Stop hands over the
 * remainder.
 */
#include "tests/app/SpawnedGame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace {

// A game ended by SIGKILL (9) gives 128 + 9 = 137, the way a shell reports it.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

SpawnedGame::SpawnedGame(const std::vector<std::string>& args, Output output, const std::string& errorFile) {
    int pipeEnds[2] = {-1, -1};
    // Leaving here keeps `pid_` at -1, so running() tells the test that nothing started.
    // Close-on-exec keeps both pipe ends out of the game; the copy dup2 makes as its stdout does
    // not inherit that flag.
    if (output == Output::Capture && pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == Output::Capture)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // `argv` borrows its pointers from `program` and `args`, so both must live until posix_spawn
    // returns.
    const std::string program = BELLYBASH_BINARY;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    if (output == Output::Capture) {
        // The parent must give up its write end: a pipe reports its end only when no writer is
        // left, so reads would otherwise never see the game close its output.
        close(pipeEnds[1]);
        out_ = pipeEnds[0];
    }
}

SpawnedGame::~SpawnedGame() {
    Kill();
    if (out_ >= 0) close(out_);
}

bool SpawnedGame::ReadMore(std::chrono::milliseconds timeout) {
    if (out_ < 0) return false;
    pollfd fd{out_, POLLIN, 0};
    // A time-out leaves the pipe open, so a later call can try again; the end of the output closes
    // it for good.
    if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char buffer[65536];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) {
        close(out_);
        out_ = -1;
        return false;
    }
    pending_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> SpawnedGame::NextLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Buffered lines are served before the clock is looked at, even after the pipe has closed.
        // An unfinished last line stays in `pending_` for Stop.
        if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadMore(left)) return std::nullopt;
    }
}

void SpawnedGame::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Once reaped, the pid may be given to another process, so it is forgotten at once.
    pid_ = -1;
}

SpawnedGame::Ended SpawnedGame::Stop(std::chrono::milliseconds grace, int signal) {
    Ended ended;
    if (pid_ <= 0) return ended;
    kill(pid_, signal);
    // One deadline covers both the draining and the wait for the exit.
    const auto deadline = std::chrono::steady_clock::now() + grace;
    // Drained as it ends: a game printing more than the pipe holds would never finish otherwise.
    while (out_ >= 0 && std::chrono::steady_clock::now() < deadline) ReadMore(std::chrono::milliseconds(100));
    int status = 0;
    // WNOHANG yields 0 while the game still runs. A game that had already exited keeps its own
    // exit code, as the signal no longer affects it.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    ended.exitCode = ExitCodeOf(status);
    ended.rest = std::move(pending_);
    pending_.clear();
    return ended;
}
