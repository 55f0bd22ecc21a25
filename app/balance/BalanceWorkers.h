#pragma once
#include <signal.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/balance/BalanceGame.h"

class StopSignals;

// The processes that play the balance report's games: forks of this one, each playing game after
// game (a fresh engine and store each time) instead of starting a process per game. A worker's
// output goes to files in its own folder, cleared before each game and sent back with its exit
// code. A worker whose game fails leaves, and one that dies takes only its game with it; the next
// game starts a fresh one.
class BalanceWorkers {
public:
    struct Finished {
        int tag = 0;
        bool ok = false;        // the game's exit code was 0
        std::string output;     // its stdout
        std::string errorText;  // its stderr, for the report of a failed game
    };

    // Up to `count` workers, their folders under `folder`; waits wake up for `signals` too.
    BalanceWorkers(StopSignals& signals, std::filesystem::path folder, std::size_t count);
    ~BalanceWorkers();  // kills them all
    BalanceWorkers(const BalanceWorkers&) = delete;
    BalanceWorkers& operator=(const BalanceWorkers&) = delete;

    bool HasIdle() const;
    std::size_t busy() const;
    // Hands `game` to an idle worker, starting one if needed; false with *error.
    bool Play(int tag, const BalanceGame& game, std::string* error);
    // Waits for any game to end; nullopt when none is playing or a stop signal came.
    std::optional<Finished> WaitAny();

private:
    struct Worker {
        pid_t pid = -1;
        int jobs = -1;     // our end of its games
        int results = -1;  // our end of its answers
        std::optional<int> tag;
        std::filesystem::path folder;
    };
    bool Spawn(Worker& w, std::string* error);
    Finished Collect(Worker& w);
    // Closes its pipes and reaps it (killing it first when `kill`); its wait status.
    int Stop(Worker& w, bool kill);

    StopSignals& signals_;
    std::filesystem::path folder_;
    std::vector<Worker> workers_;
    struct sigaction previousPipe_ {};
};
