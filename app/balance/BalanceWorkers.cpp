#include "app/balance/BalanceWorkers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/balance/BalanceWire.h"
#include "app/balance/StopSignals.h"

namespace fs = std::filesystem;

namespace {

// A worker's descriptors: games come on stdin, answers go out here.
constexpr int kAnswersFd = 3;

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays the games that come until the report closes their pipe. Output goes to files opened for
// appending, so emptying them before a game starts its output afresh.
[[noreturn]] void ServeGames(const fs::path& folder) {
    for (;;) {
        std::vector<std::string> fields;
        BalanceGame game;
        if (!ReadFields(STDIN_FILENO, &fields) || !BalanceGame::FromFields(fields, &game)) _exit(0);
        if (ftruncate(STDOUT_FILENO, 0) != 0 || ftruncate(STDERR_FILENO, 0) != 0) _exit(1);
        std::cout.clear();
        std::cerr.clear();
        const int code = PlayBalanceGame(game);
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        const bool sent =
            WriteFields(kAnswersFd, {std::to_string(code), ReadWhole(folder / "stdout"), ReadWhole(folder / "stderr")});
        // After a failed game nothing of it is left for the next one: a fresh worker plays that.
        if (!sent || code != 0) _exit(0);
    }
}

// In the forked child: its own descriptors in place and every other one of the report's closed,
// signals as a game's usually are, and never back into the report's code (_exit, not return).
[[noreturn]] void BecomeWorker(int games, int answers, const fs::path& folder) {
    const int out = open((folder / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    const int err = open((folder / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    // Above the targets first, so that no dup2 below overwrites a descriptor still to be moved.
    const int high[] = {fcntl(games, F_DUPFD, 10), fcntl(out, F_DUPFD, 10), fcntl(err, F_DUPFD, 10),
                        fcntl(answers, F_DUPFD, 10)};
    for (int target = 0; target < 4; ++target)
        if (high[target] < 0 || dup2(high[target], target) != target) _exit(1);
    close_range(kAnswersFd + 1, ~0U, 0);
    signal(SIGPIPE, SIG_DFL);
    sigprocmask(SIG_SETMASK, &StopSignals::ChildMask(), nullptr);
    try {
        ServeGames(folder);
    } catch (...) {
        _exit(1);
    }
}

std::string HowItDied(int status) {
    if (WIFSIGNALED(status)) return std::string("the game was killed by SIG") + sigabbrev_np(WTERMSIG(status));
    return "the game ended with exit code " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

}  // namespace

BalanceWorkers::BalanceWorkers(StopSignals& signals, fs::path folder, std::size_t count)
    : signals_(signals), folder_(std::move(folder)), workers_(count) {
    for (std::size_t i = 0; i < count; ++i) workers_[i].folder = folder_ / ("worker-" + std::to_string(i + 1));
    // A worker that died is found by its closed pipe, not by a SIGPIPE ending the report.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previousPipe_);
}

BalanceWorkers::~BalanceWorkers() {
    for (Worker& w : workers_) Stop(w, true);
    sigaction(SIGPIPE, &previousPipe_, nullptr);
}

bool BalanceWorkers::HasIdle() const {
    for (const Worker& w : workers_)
        if (!w.tag) return true;
    return false;
}

std::size_t BalanceWorkers::busy() const {
    std::size_t n = 0;
    for (const Worker& w : workers_) n += w.tag ? 1 : 0;
    return n;
}

bool BalanceWorkers::Spawn(Worker& w, std::string* error) {
    std::error_code ec;
    fs::create_directories(w.folder, ec);
    int games[2] = {-1, -1}, answers[2] = {-1, -1};
    if (ec || pipe2(games, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
        for (int fd : {games[0], games[1], answers[0], answers[1]})
            if (fd >= 0) close(fd);
        *error = "cannot start a game worker in " + w.folder.string() + ": " +
                 (ec ? ec.message() : std::string(std::strerror(errno)));
        return false;
    }
    // Nothing buffered may be written twice, once by each process.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) BecomeWorker(games[0], answers[1], w.folder);
    close(games[0]);
    close(answers[1]);
    if (pid < 0) {
        close(games[1]);
        close(answers[0]);
        *error = std::string("cannot start a game worker: ") + std::strerror(errno);
        return false;
    }
    w.pid = pid;
    w.jobs = games[1];
    w.results = answers[0];
    return true;
}

bool BalanceWorkers::Play(int tag, const BalanceGame& game, std::string* error) {
    for (Worker& w : workers_) {
        if (w.tag) continue;
        const std::vector<std::string> fields = game.ToFields();
        // An idle worker can only have died from outside: a fresh one takes the game.
        if (w.pid >= 0 && !WriteFields(w.jobs, fields)) Stop(w, true);
        if (w.pid < 0 && (!Spawn(w, error) || !WriteFields(w.jobs, fields))) {
            if (error->empty()) *error = "a game worker ended before its first game";
            return false;
        }
        w.tag = tag;
        return true;
    }
    *error = "every game worker is busy";
    return false;
}

std::optional<BalanceWorkers::Finished> BalanceWorkers::WaitAny() {
    while (busy() > 0 && signals_.Poll() == 0) {
        std::vector<pollfd> fds{{signals_.fd(), POLLIN, 0}};
        std::vector<Worker*> playing;
        for (Worker& w : workers_) {
            if (!w.tag) continue;
            fds.push_back({w.results, POLLIN, 0});
            playing.push_back(&w);
        }
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (std::size_t i = 1; i < fds.size(); ++i)
            if (fds[i].revents != 0) return Collect(*playing[i - 1]);
    }
    return std::nullopt;
}

BalanceWorkers::Finished BalanceWorkers::Collect(Worker& w) {
    Finished done;
    done.tag = *w.tag;
    w.tag.reset();
    std::vector<std::string> fields;
    if (ReadFields(w.results, &fields) && fields.size() == 3) {
        done.ok = fields[0] == "0";
        done.output = std::move(fields[1]);
        done.errorText = std::move(fields[2]);
        if (!done.ok) Stop(w, false);  // it leaves by itself after a failed game
        return done;
    }
    // It died in the game: what the game printed is still in its files.
    done.output = ReadWhole(w.folder / "stdout");
    done.errorText = ReadWhole(w.folder / "stderr") + HowItDied(Stop(w, true));
    return done;
}

int BalanceWorkers::Stop(Worker& w, bool kill) {
    int status = 0;
    for (int* fd : {&w.jobs, &w.results}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
    if (w.pid > 0) {
        if (kill) ::kill(w.pid, SIGKILL);
        while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    w.pid = -1;
    w.tag.reset();
    return status;
}
