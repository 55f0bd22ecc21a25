#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A game process left running in the background (output discarded), for tests that stop it
// from outside. The destructor kills it if it is still running.
class SpawnedGame {
public:
    explicit SpawnedGame(const std::vector<std::string>& args);
    ~SpawnedGame();
    SpawnedGame(const SpawnedGame&) = delete;
    SpawnedGame& operator=(const SpawnedGame&) = delete;

    bool running() const { return pid_ > 0; }
    // SIGKILL and reap; returns nothing. Safe to call twice.
    void Kill();

private:
    pid_t pid_ = -1;
};
