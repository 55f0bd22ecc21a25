#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

class StopSignals;

// Child processes of the balance report: each spawned straight from an argument list (no shell),
// its output into files in its own folder, reaped in any order.
class BalanceProcesses {
public:
    struct Finished {
        int tag = 0;
        bool ok = false;        // exited with 0
        std::string output;     // its stdout
        std::string errorText;  // its stderr, for the report of a failed run
    };

    // Waits wake up for `signals` too, and give up once a stop signal came.
    explicit BalanceProcesses(StopSignals& signals) : signals_(signals) {}
    ~BalanceProcesses();  // kills what still runs

    // Starts `program args...` (looked up on PATH when it has no slash) with stdout and stderr
    // into files in `folder`, in the working folder `workingDir` when one is given; false with *error.
    bool Start(int tag, const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& folder, std::string* error, const std::filesystem::path& workingDir = {});
    // Waits for any running child; nullopt when none runs or a stop signal came.
    std::optional<Finished> WaitAny();
    // Kills every running child and reaps it.
    void KillAll();
    std::size_t running() const { return running_.size(); }

private:
    struct Running {
        int tag;
        std::filesystem::path folder;
    };
    StopSignals& signals_;
    std::map<pid_t, Running> running_;
};
