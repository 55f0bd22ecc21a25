// The layering the build relies on, checked on the #include lines of the source tree:
// engine <- game <- content <- app, the windowed platform reached only by the app, and no
// folder of the engine, the game or the content reaching back into itself through another folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = BELLYBASH_SOURCE_DIR;

struct Include {
    std::string file;    // the including file, relative to the root
    std::string target;  // what it includes, relative to the root
};

// engine/core/Engine.h -> engine/core; content/LevelScene.h -> content; app/x.h -> app.
std::string FolderOf(const std::string& path) {
    const std::size_t first = path.find('/');
    const std::string top = path.substr(0, first);
    if (top == "app") return top;
    const std::size_t second = path.find('/', first + 1);
    return second == std::string::npos ? top : path.substr(0, second);
}

std::string LayerOf(const std::string& folder) { return folder.substr(0, folder.find('/')); }

int RankOf(const std::string& folder) {
    static const std::map<std::string, int> ranks = {{"engine", 0}, {"game", 1}, {"content", 2}, {"app", 3}};
    return ranks.at(LayerOf(folder));
}

// Every project include of every source file under the layered folders.
const std::vector<Include>& AllIncludes() {
    static const std::vector<Include> includes = [] {
        std::vector<Include> found;
        const std::regex line(R"(^\s*#\s*include\s*"([^"]+)\")");
        for (const char* top : {"engine", "game", "content", "app"}) {
            for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
                const std::string ext = entry.path().extension().string();
                if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
                const std::string file = fs::relative(entry.path(), kRoot).generic_string();
                std::ifstream in(entry.path());
                std::smatch m;
                for (std::string text; std::getline(in, text);)
                    if (std::regex_search(text, m, line) && fs::exists(kRoot / m[1].str()))
                        found.push_back({file, m[1].str()});
            }
        }
        return found;
    }();
    return includes;
}

// One include per folder edge, to name in a failure.
std::map<std::string, std::map<std::string, Include>> FolderGraph() {
    std::map<std::string, std::map<std::string, Include>> graph;
    for (const Include& inc : AllIncludes()) {
        const std::string from = FolderOf(inc.file), to = FolderOf(inc.target);
        if (from != to) graph[from].emplace(to, inc);
    }
    return graph;
}

}  // namespace

TEST(IncludeLayering, TheTreeIsReadable) {
    // A wrong root would make every other check pass on nothing.
    EXPECT_GT(AllIncludes().size(), 500u) << kRoot;
}

TEST(IncludeLayering, EachLayerIncludesOnlyItselfAndTheLayersBeneath) {
    std::vector<std::string> faults;
    for (const Include& inc : AllIncludes()) {
        const std::string from = FolderOf(inc.file), to = FolderOf(inc.target);
        if (RankOf(to) > RankOf(from))
            faults.push_back(inc.file + " includes " + inc.target + ": " + LayerOf(from) + " must not know " +
                             LayerOf(to));
        else if (to == "engine/platform" && from != to && from != "app")
            faults.push_back(inc.file + " includes " + inc.target +
                             ": only the app reaches the window and sound stack");
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The game's folders stack too: a piece beneath the level interface, the shop or the fight reaches
// what sits above it only through a small interface kept beneath (game/shell/LevelInterface.h,
// game/run/FightHandoff.h and their kind), never by including the folder above.
TEST(IncludeLayering, NoFolderReachesItselfThroughAnother) {
    const auto graph = FolderGraph();
    std::vector<std::string> cycles;
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        if (auto it = graph.find(folder); it != graph.end()) {
            for (const auto& [to, example] : it->second) {
                if (state[to] == 1) {
                    // Each step names one include behind it, so the include that closed the circle is among them.
                    std::string cycle = to;
                    for (auto at = std::find(path.begin(), path.end(), to); at != path.end(); ++at) {
                        const bool last = std::next(at) == path.end();
                        const std::string& next = last ? to : *std::next(at);
                        const Include& step = last ? example : graph.at(*at).at(next);
                        cycle += " -> " + next + " (" + step.file + " includes " + step.target + ")";
                    }
                    cycles.push_back(cycle);
                } else if (state[to] == 0) {
                    visit(to);
                }
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, edges] : graph)
        if (state[folder] == 0) visit(folder);
    EXPECT_TRUE(cycles.empty()) << ::testing::PrintToString(cycles);
}
