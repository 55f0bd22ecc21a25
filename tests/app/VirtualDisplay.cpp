/*
 * Runs an Xvfb process for the lifetime of one object and points this process's DISPLAY variable
 * at it. The constructor spawns the server, reads the display number it picked from a pipe, and
 * fills name_ last, so started() is true only once a number has arrived. WaitForWindow and
 * WindowSize both go through Xdo, which passes no display name and so depends on DISPLAY still
 * holding what the constructor set. The destructor puts DISPLAY back, then ends the server.
 */
#include "tests/app/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

// An unset PATH is searched as an empty one, and empty entries are skipped rather than taken as
// the current folder. The first folder that holds the name wins.
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / name))
            return (std::filesystem::path(dir) / name).string();
    return {};
}

std::string VirtualDisplay::MissingTools(bool withXdotool) {
    if (FindOnPath("Xvfb").empty()) return "Xvfb is not installed (package xvfb)";
    if (withXdotool && FindOnPath("xdotool").empty()) return "xdotool is not installed (package xdotool)";
    return {};
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    // The server picks a free display number itself and writes it to the pipe when it is ready.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    const std::string program = FindOnPath("Xvfb");
    const std::vector<std::string> args{
        program,     "-displayfd", "3", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay alive and unchanged until the spawn
    // has returned.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends are close-on-exec; the duplicate made here is not, so the server inherits the
    // write end as descriptor 3, the number given to -displayfd.
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool spawned =
        !program.empty() && posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, a server that died early would never cause end of file on the
    // pipe, and the loop below would sit out its 20 second poll.
    close(ends[1]);
    if (spawned) server_ = pid;
    std::string number;
    pollfd fd{ends[0], POLLIN, 0};
    char c = 0;
    while (spawned && poll(&fd, 1, 20000) > 0 && read(ends[0], &c, 1) == 1 && c != '\n') number += c;
    close(ends[0]);
    // Leaving here keeps DISPLAY untouched, but server_ is already set, so the destructor still
    // ends a server that started and reported nothing.
    if (number.empty()) return;
    name_ = ":" + number;
    if (const char* display = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = display;
    }
    setenv("DISPLAY", name_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (hadDisplay_)
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else if (started())
        unsetenv("DISPLAY");
    // The check matters because kill with -1, the initial value of server_, would signal every
    // process this user may signal.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    int status = 0;
    // Waiting reaps the child, so no zombie is left.
    waitpid(server_, &status, 0);
}

ProgramResult VirtualDisplay::Xdo(const std::vector<std::string>& args) const {
    return RunProgram(FindOnPath("xdotool"), args);
}

std::string VirtualDisplay::WaitForWindow(const std::string& title, int seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // xdotool reads the name as a regular expression: the anchors keep a longer title from
        // matching, and special characters in the title act as a pattern.
        const ProgramResult found = Xdo({"search", "--onlyvisible", "--name", "^" + title + "$"});
        std::istringstream ids(found.out);
        std::string id;
        if (found.exitCode == 0 && ids >> id) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

VirtualDisplay::Size VirtualDisplay::WindowSize(const std::string& window) const {
    const ProgramResult shell = Xdo({"getwindowgeometry", "--shell", window});
    Size size;
    std::istringstream lines(shell.out);
    for (std::string line; std::getline(lines, line);) {
        // The offsets 6 and 7 are the lengths of the prefixes, so "WIDTH=540" gives 540. A size
        // whose line is absent stays 0.
        if (line.rfind("WIDTH=", 0) == 0) size.width = std::atoi(line.c_str() + 6);
        if (line.rfind("HEIGHT=", 0) == 0) size.height = std::atoi(line.c_str() + 7);
    }
    return size;
}
