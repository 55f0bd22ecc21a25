#pragma once
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A game process left running in the background, for tests that stop it from outside. Its
// output is discarded, or its stdout is kept in a pipe for the test to read as it goes (stderr
// then goes to `errorFile`). The destructor kills it if it is still running.
class SpawnedGame {
public:
    enum class Output { Discard, Capture };
    explicit SpawnedGame(const std::vector<std::string>& args, Output output = Output::Discard,
                         const std::string& errorFile = "/dev/null");
    ~SpawnedGame();
    SpawnedGame(const SpawnedGame&) = delete;
    SpawnedGame& operator=(const SpawnedGame&) = delete;

    bool running() const { return pid_ > 0; }
    // The next whole line of a captured stdout (without its newline); nullopt once the game
    // closed its output or `timeout` passed.
    std::optional<std::string> NextLine(std::chrono::milliseconds timeout);
    // SIGKILL and reap; returns nothing. Safe to call twice.
    void Kill();
    // Asks the game to end (SIGTERM, as closing its window does, or `signal`), reads the rest of its captured
    // output and reaps it; a game still running after `grace` is killed. Returns the exit code
    // (128 + signal when a signal ended it) and everything it printed that NextLine did not return.
    struct Ended {
        int exitCode = -1;
        std::string rest;
    };
    Ended Stop(std::chrono::milliseconds grace, int signal = SIGTERM);

private:
    // Reads what the pipe holds within `timeout`; false at the end of the output or on time-out.
    bool ReadMore(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int out_ = -1;  // the captured stdout's read end
    std::string pending_;
};
