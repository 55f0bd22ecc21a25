#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Child games of the balance report: each spawned straight from an argument list (no shell),
// its output into files in its own folder, reaped in any order.
class BalanceProcesses {
public:
    struct Finished {
        int tag = 0;
        bool ok = false;        // exited with 0
        std::string output;     // its stdout
        std::string errorText;  // its stderr, for the report of a failed run
    };

    // Starts `program args...` with stdout and stderr into files in `folder`; false with *error.
    bool Start(int tag, const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& folder, std::string* error);
    // Waits for any running child; nullopt when none runs.
    std::optional<Finished> WaitAny();
    std::size_t running() const { return running_.size(); }

private:
    struct Running {
        int tag;
        std::filesystem::path folder;
    };
    std::map<pid_t, Running> running_;
};

// This executable's own path, for spawning more of it.
std::string OwnExecutable();
