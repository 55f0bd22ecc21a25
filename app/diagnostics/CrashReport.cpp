// SPDX-License-Identifier: MIT
#include "app/diagnostics/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <vector>

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
constexpr int kMaxFrames = 64;

// Everything the handler needs is ready before it can run: no allocation happens in it.
char reportPath[4096];
// The report's folders that did not exist yet, outermost first: made (mkdir is safe here) at the crash.
constexpr int kMaxMissingFolders = 4;
// Fixed buffers, each as large as the report's path, since the handler may not allocate.
char missingFolders[kMaxMissingFolders][sizeof reportPath];
int missingFolderCount = 0;
// A stack overflow leaves the handler no room on the normal stack, so it runs on this one.
alignas(16) char crashStack[64 * 1024];

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGFPE:
            return "SIGFPE";
        case SIGBUS:
            return "SIGBUS";
        case SIGILL:
            return "SIGILL";
        default:
            return "unknown";
    }
}

// A failed or short write is let go: a crashing process has nowhere to report it.
void WriteText(int fd, const char* text) {
    [[maybe_unused]] const ssize_t written = write(fd, text, std::strlen(text));
}

// Builds the digits from the end of the buffer, because printf and its kin may not be called in a
// signal handler. 24 bytes hold the longest number, 19 digits with sign and terminator.
void WriteNumber(int fd, long long value) {
    char digits[24];
    char* at = digits + sizeof digits;
    *--at = '\0';
    const bool negative = value < 0;
    // Negated as unsigned, since the lowest long long has no positive counterpart.
    unsigned long long rest =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // Runs at least once, so that 0 is written as "0".
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) *--at = '-';
    WriteText(fd, at);
}

void OnCrash(int signal) {
    const int savedErrno = errno;
    // Outermost first, as mkdir makes one level only. Failures are ignored; if a folder is still
    // missing, open fails and the report is skipped, but the signal is still raised.
    for (int i = 0; i < missingFolderCount; ++i) mkdir(missingFolders[i], 0700);
    const int fd = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd >= 0) {
        WriteText(fd, "bellybash " BELLYBASH_VERSION " crashed: signal ");
        WriteNumber(fd, signal);
        WriteText(fd, " (");
        WriteText(fd, SignalName(signal));
        WriteText(fd, ")\nunix time ");
        WriteNumber(fd, static_cast<long long>(time(nullptr)));
        WriteText(fd, "\nbacktrace:\n");
        void* frames[kMaxFrames];
        // This variant writes straight to the file, where backtrace_symbols would allocate its
        // result.
        backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
        close(fd);
    }
    errno = savedErrno;
    // The handler is the default one again (SA_RESETHAND): the process ends as the signal says.
    raise(signal);
}

}  // namespace

bool InstallCrashReport(const std::filesystem::path& report) {
    const std::string path = report.string();
    // The terminator needs a byte as well, so the longest path is 4095.
    if (path.size() >= sizeof reportPath) return false;
    std::memcpy(reportPath, path.c_str(), path.size() + 1);
    std::vector<std::filesystem::path> missing;
    std::error_code failed;
    // Climbs until a folder exists, putting each missing one in front: with only /a there,
    // /a/b/c/report gives /a/b, then /a/b/c.
    for (std::filesystem::path folder = report.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder, failed)) break;
        missing.insert(missing.begin(), folder);
    }
    // Refused before any handler is installed, so a false return leaves signal handling unchanged.
    if (missing.size() > kMaxMissingFolders) return false;
    missingFolderCount = static_cast<int>(missing.size());
    // No length check is needed: each folder is a shorter front part of the path checked above.
    for (std::size_t i = 0; i < missing.size(); ++i)
        std::memcpy(missingFolders[i], missing[i].c_str(), missing[i].string().size() + 1);
    // backtrace() loads its unwinder the first time; that must not happen inside the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    stack_t stack{};
    stack.ss_sp = crashStack;
    stack.ss_size = sizeof crashStack;
    // Set before the handlers that ask for it with SA_ONSTACK; it serves the calling thread only.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnCrash;
    // SA_NODEFER leaves the signal unblocked in its handler, so the closing raise acts at once.
    // With SA_RESETHAND, the same signal arising inside the handler ends the process instead of
    // looping.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (const int signal : kCrashSignals) sigaction(signal, &action, nullptr);
    return true;
}

std::string TakePreviousCrash(const std::filesystem::path& stateDir) {
    const std::filesystem::path report = stateDir / kCrashReportFile;
    std::error_code failed;
    // symlink_status does not follow links, so a link in the report's place is ignored, as is a
    // missing file.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(report, failed))) return {};
    std::string first;
    std::getline(std::ifstream(report), first);
    const std::size_t crashed = first.find("crashed: ");
    // Skips the 9 characters of "crashed: ", leaving the signal's number and name. An empty or
    // cut-off report has no such mark.
    std::string what = crashed == std::string::npos ? "no signal recorded" : first.substr(crashed + 9);
    if (what.size() > 80) what.resize(80);
    const std::string line = "the previous run crashed: " + what;
    const std::filesystem::path told = stateDir / kToldCrashReportFile;
    // Moving the report is what makes it told once; the move replaces an older told report.
    std::filesystem::rename(report, told, failed);
    if (!failed) return line + "; its report is '" + told.string() + "'";
    // A report that cannot be moved would be told at every start; removing it keeps the promise.
    std::filesystem::remove(report, failed);
    return line;
}
