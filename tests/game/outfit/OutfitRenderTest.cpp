// Outfits as the player sees them: the windowed game under a virtual X server, started from a
// prepared store, its screenshots compared inside the character's box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/store/SettingsStore.h"
#include "tests/support/NeededTool.h"
#include "tests/support/RunProgram.h"

namespace {

std::string XvfbRun() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/xvfb-run").c_str(), X_OK) == 0) return dir + "/xvfb-run";
    return "";
}

struct Box {
    int left, top, right, bottom;  // pixels of the 540x960 layout, top-left origin; scaled to the picture
};

// Share of the box's pixels that differ clearly between two screenshots.
double ChangedShare(const std::string& a, const std::string& b, Box box) {
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0, n = 0;
    unsigned char* p = stbi_load(a.c_str(), &w1, &h1, &n, 3);
    unsigned char* q = stbi_load(b.c_str(), &w2, &h2, &n, 3);
    double share = -1.0;
    if (p && q && w1 == w2 && h1 == h2) {
        long changed = 0, total = 0;
        const auto sx = [&](int x) { return x * w1 / 540; };
        const auto sy = [&](int y) { return y * h1 / 960; };
        for (int y = sy(box.top); y < sy(box.bottom) && y < h1; ++y)
            for (int x = sx(box.left); x < sx(box.right) && x < w1; ++x, ++total) {
                const std::size_t i =
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(w1) + static_cast<std::size_t>(x)) * 3;
                int d = 0;
                for (std::size_t k = 0; k < 3; ++k) d += std::abs(int(p[i + k]) - int(q[i + k]));
                if (d > 60) ++changed;
            }
        share = total ? double(changed) / double(total) : 0.0;
    }
    stbi_image_free(p);
    stbi_image_free(q);
    return share;
}

using Seed = std::function<void(engine::SettingsStore&)>;

// Runs the game in a window from a store prepared by `seed` and saves the last frame.
std::string Screenshot(const std::string& dir, const std::string& name, const Seed& seed, int frames,
                       const std::string& script) {
    const std::string data = dir + "/" + name;
    std::string error;
    {
        auto store = engine::SettingsStore::Open(data, &error);
        if (!store) {
            ADD_FAILURE() << error;
            return "";
        }
        seed(*store);
        store->Save();
    }
    const std::string png = dir + "/" + name + ".png";
    std::vector<std::string> args = {"-a", "-s",       "-screen 0 540x960x24", BELLYBASH_BINARY, "--data-dir",
                                     data, "--frames", std::to_string(frames), "--screenshot",   png};
    if (!script.empty()) {
        const std::string file = dir + "/" + name + ".txt";
        std::ofstream(file) << script;
        args.insert(args.end(), {"--input", file});
    }
    ProgramResult r = RunProgram(XvfbRun(), args);
    // Two virtual servers starting at once can pick the same display number: one retry.
    if (r.exitCode != 0 && r.err.find("Xvfb") != std::string::npos) r = RunProgram(XvfbRun(), args);
    EXPECT_EQ(r.exitCode, 0) << name << ": " << r.err;
    return png;
}

Seed Dress(int gender, const char* tier, int index) {
    return [=](engine::SettingsStore& store) {
        const std::string prefix = gender == 0 ? "" : "Boy_";
        store.SetInt("genders", gender);
        store.SetInt(prefix + "Dress_EpicUnLocked" + std::to_string(index), index);
        store.SetString(prefix + "Dress_selectionType", tier);
        store.SetInt(prefix + "Dress_savedCharacter", index);
    };
}

struct Case {
    const char* name;
    int gender;
    const char* script;  // what to press before the screenshot
    Box character;
};

}  // namespace

const Case kCases[] = {
    // The start screen shows the runner before the intro camera.
    {"RunnerGirl", 0, "", {215, 380, 325, 560}},
    {"RunnerBoy", 1, "", {215, 380, 325, 560}},
    // The shop's stage shows the preview in the top of the screen.
    {"PreviewGirl", 0, "250 button OnShopButtonPress\n", {240, 230, 300, 340}},
    {"PreviewBoy", 1, "250 button OnShopButtonPress\n", {240, 230, 300, 340}},
};

class OutfitRender : public ::testing::TestWithParam<Case> {};

TEST_P(OutfitRender, ADressChangeShowsInsideTheCharactersBox) {
    SKIP_OR_FAIL_WITHOUT_TOOL(XvfbRun().empty() ? "xvfb-run is not installed (package xvfb)" : "");
    const Case& c = GetParam();
    const std::string dir = MakeTempFolder();
    const std::string plain = Screenshot(dir, "common", Dress(c.gender, "common", 0), 300, c.script);
    const std::string epic = Screenshot(dir, "epic", Dress(c.gender, "epic", 1), 300, c.script);
    const double share = ChangedShare(plain, epic, c.character);
    EXPECT_GT(share, 0.15) << "the dress barely changes the character's box (" << plain << ", " << epic << ")";
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Characters, OutfitRender, ::testing::ValuesIn(kCases), CaseName);
