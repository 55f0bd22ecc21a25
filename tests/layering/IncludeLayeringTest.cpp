// The layering the build relies on, checked on the #include lines of the source tree:
// engine <- game <- content <- app, the windowed platform reached only by the app, and no
// folder of the engine, the game or the content reaching back into itself through another folder.
// The tests keep to it too: each group of tests includes and links no layer above the one it tests
// (the engine's tests the engine alone, the game's nothing of the app).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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

// Every project include of every source file under the `tops` folders. A name is looked up from
// the root, then beside the including file.
std::vector<Include> IncludesUnder(std::initializer_list<const char*> tops) {
    std::vector<Include> found;
    const std::regex line(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const char* top : tops) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), kRoot).generic_string();
            std::ifstream in(entry.path());
            std::smatch m;
            for (std::string text; std::getline(in, text);) {
                if (!std::regex_search(text, m, line)) continue;
                if (fs::exists(kRoot / m[1].str()))
                    found.push_back({file, m[1].str()});
                else if (const fs::path beside = entry.path().parent_path() / m[1].str(); fs::exists(beside))
                    found.push_back({file, fs::relative(beside, kRoot).lexically_normal().generic_string()});
            }
        }
    }
    return found;
}

const std::vector<Include>& AllIncludes() {
    static const std::vector<Include> includes = IncludesUnder({"engine", "game", "content", "app"});
    return includes;
}

// What a folder of tests (or of examples) may reach: the highest layer its group links
// (tests/CMakeLists.txt, examples/CMakeLists.txt) and whether that includes the window's platform
// layer. The first matching prefix decides.
struct TestFolder {
    std::string_view prefix;
    int rank;
    bool window;
};
constexpr TestFolder kTestFolders[] = {
    {"tests/engine/platform/", 0, true},
    {"tests/engine/", 0, false},
    {"tests/support/level/", 2, false},
    {"tests/support/", 0, false},
    {"tests/layering/", 0, false},
    {"tests/game/", 2, false},
    {"tests/window/", 2, true},
    {"tests/integration/", 2, false},
    {"tests/content/", 3, false},
    {"tests/app/", 3, false},
    {"tests/web/", 0, false},
    {"examples/", 0, true},
};

const TestFolder* TestFolderOf(const std::string& path) {
    for (const TestFolder& folder : kTestFolders)
        if (path.starts_with(folder.prefix)) return &folder;
    return nullptr;
}

// The layer a path of the product or of the tests stands in, and whether it needs the window.
struct Reach {
    int rank;
    bool window;
};
Reach ReachOf(const std::string& path) {
    // The web build's stand-ins for its standard library need nothing of the product.
    if (path.starts_with("web/")) return {0, false};
    if (path.starts_with("tests/")) {
        const TestFolder* folder = TestFolderOf(path);
        return folder ? Reach{folder->rank, folder->window} : Reach{3, true};
    }
    return {RankOf(FolderOf(path)), FolderOf(path) == "engine/platform"};
}

std::string WhatMayReach(const TestFolder& folder) {
    static const char* const layers[] = {"the engine", "the game", "the content", "the app"};
    return std::string(folder.prefix) + " may reach up to " + layers[folder.rank] +
           (folder.window ? " and the window" : ", not the window");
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

TEST(IncludeLayering, EachGroupOfTestsIncludesNoLayerAboveTheOneItTests) {
    const std::vector<Include> includes = IncludesUnder({"tests", "examples"});
    ASSERT_GT(includes.size(), 300u) << kRoot;
    std::vector<std::string> faults;
    for (const Include& inc : includes) {
        const TestFolder* from = TestFolderOf(inc.file);
        if (!from) {
            faults.push_back(inc.file + ": its folder has no rule here (add it to kTestFolders)");
            continue;
        }
        const Reach to = ReachOf(inc.target);
        if (to.rank > from->rank || (to.window && !from->window))
            faults.push_back(inc.file + " includes " + inc.target + ": " + WhatMayReach(*from));
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The links the build gave each test executable (written by tests/CMakeLists.txt as
// "tests/engine/core engine"), held to the same rules as the includes.
TEST(IncludeLayering, EachGroupOfTestsLinksNoLayerAboveTheOneItTests) {
    std::ifstream in(BELLYBASH_TEST_LINKS);
    ASSERT_TRUE(in) << BELLYBASH_TEST_LINKS;
    const std::map<std::string, Reach> layers = {{"engine", {0, false}},
                                                 {"platform", {0, true}},
                                                 {"game", {1, false}},
                                                 {"content", {2, false}},
                                                 {"app", {3, false}}};
    std::vector<std::string> faults;
    std::set<std::string> groups;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string group;
        words >> group;
        groups.insert(group);
        const TestFolder* folder = TestFolderOf(group + "/");
        if (!folder) {
            faults.push_back(group + ": its folder has no rule here (add it to kTestFolders)");
            continue;
        }
        for (std::string layer; words >> layer;) {
            const auto known = layers.find(layer);
            if (known == layers.end()) {
                faults.push_back(group + " links an unknown layer " + layer);
                continue;
            }
            const Reach reach = known->second;
            if (reach.rank > folder->rank || (reach.window && !folder->window))
                faults.push_back(group + " links " + layer + ": " + WhatMayReach(*folder));
        }
    }
    // A file that lost its lines would pass on nothing.
    EXPECT_TRUE(groups.contains("tests/engine/core")) << BELLYBASH_TEST_LINKS;
    EXPECT_TRUE(groups.contains("tests/game/run")) << BELLYBASH_TEST_LINKS;
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}
