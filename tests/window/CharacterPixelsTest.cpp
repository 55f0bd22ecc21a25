// The characters as drawn: real frames of the game's scenes drawn by Mesa's software GL in a
// window (under a virtual X server: without a display the test runs itself again under
// xvfb-run). Each change is drawn twice from the same seed, once with and once without it, so
// what differs between the two frames is what the change drew, and it must lie on the character.
#include <gtest/gtest.h>
#include <stb_image.h>  // the implementation is in WindowedScreenshotTest.cpp
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/SkinnedMesh.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/FrameScene.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/WorldRenderer.h"
#include "tests/support/NeededTool.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestWorld.h"
#include "tests/window/ScreenBox.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kFightScene = 14;  // a fight-only level: it opens in its fight
constexpr int kStartScene = 2;   // the first level, on its start screen

std::string XvfbRun() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/xvfb-run").c_str(), X_OK) == 0) return dir + "/xvfb-run";
    return "";
}

// Why the characters cannot be drawn here, or empty.
std::string MissingDisplay() {
    return std::getenv("DISPLAY") || !XvfbRun().empty() ? "" : "xvfb-run is not installed (package xvfb)";
}

// True when this process has a display to draw on. Otherwise the current test is run again in
// a child under a virtual server, its result recorded here, and false returned.
bool OnADisplay() {
    if (std::getenv("DISPLAY")) return true;
    const std::string xvfb = XvfbRun();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string screen = "-screen 0 " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    ProgramResult r = RunProgram(xvfb, {"-a", "-s", screen, self, filter});
    // Two virtual servers starting at once can pick the same display number: one retry.
    if (r.exitCode != 0 && r.out.find("[  PASSED  ]") == std::string::npos &&
        r.out.find("[  FAILED  ]") == std::string::npos)
        r = RunProgram(xvfb, {"-a", "-s", screen, self, filter});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("[  PASSED  ] 1 test"), std::string::npos) << r.out << r.err;
    return false;
}

struct Picture {
    std::vector<unsigned char> rgb;  // top row first
    engine::Rect figure;             // the watched characters' screen box, origin bottom-left
};

// A run of one scene drawn every frame in one window, as the windowed game draws it.
class DrawnRun {
public:
    // `each` runs after every game step, before the frame is drawn; frames before `drawFrom`
    // are stepped and not drawn.
    Picture Run(int scene, int frames, const std::function<void(TestWorld&, int frame)>& each,
                const std::vector<std::string>& watched, int drawFrom = 0) {
        std::string error;
        const glm::ivec2 size{kWidth, kHeight};
        auto window = engine::SdlWindow::Open("character pixels", nullptr, &size, &error);
        Picture picture;
        if (!window) {
            ADD_FAILURE() << "no window: " << error;
            return picture;
        }
        TestWorld world;
        world.engine().screen().width = kWidth;
        world.engine().screen().height = kHeight;
        if (!world.Boot(scene)) {
            ADD_FAILURE() << "scene " << scene << " did not boot";
            return picture;
        }
        engine::FrameRenderer renderer;
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            each(world, frame);
            if (frame < drawFrom) continue;
            renderer.Draw(world.engine(), window->drawableSize());
            if (frame + 1 < frames) window->Present();
        }
        const std::string png = MakeTempFolder() + "/frame.png";
        if (!engine::SaveScreenshot(png, kWidth, kHeight, &error)) {
            ADD_FAILURE() << error;
            return picture;
        }
        int w = 0, h = 0, channels = 0;
        unsigned char* data = stbi_load(png.c_str(), &w, &h, &channels, 3);
        if (!data) {
            ADD_FAILURE() << "cannot read back " << png;
            return picture;
        }
        picture.rgb.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
        stbi_image_free(data);

        engine::FrameScene shown;
        shown.Gather(world.engine());
        const auto camera = engine::WorldRenderer::CameraOf(shown, float(kWidth) / float(kHeight));
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const std::string& name : watched) {
            engine::GameObject* body = world.Find(name);
            if (!body) {
                ADD_FAILURE() << "no " << name;
                continue;
            }
            const engine::Rect box = ScreenBox(*body, camera, {float(kWidth), float(kHeight)});
            lo = glm::min(lo, box.min);
            hi = glm::max(hi, box.max());
        }
        picture.figure = {lo, hi - lo};
        return picture;
    }
};

// Where two frames differ clearly, counted inside a box (grown by `margin` pixels) and outside
// it beside it (in the rows the box spans: the world there, not the widgets above and below).
struct Difference {
    int inside = 0, outside = 0;
    int aboveShare = 0;  // inside, in the box's top fifth
};

Difference Compare(const Picture& a, const Picture& b, engine::Rect box, float margin) {
    Difference d;
    box.min -= glm::vec2(margin);
    box.size += glm::vec2(2.0f * margin);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3;
            int sum = 0;
            for (std::size_t k = 0; k < 3; ++k) sum += std::abs(int(a.rgb[at + k]) - int(b.rgb[at + k]));
            if (sum <= 48) continue;
            const glm::vec2 p{static_cast<float>(x) + 0.5f,
                              static_cast<float>(kHeight - y) - 0.5f};  // the box's origin is bottom-left
            if (!box.Contains(p)) {
                if (p.y >= box.min.y && p.y <= box.max().y) ++d.outside;
                continue;
            }
            ++d.inside;
            if (p.y > box.max().y - box.size.y * 0.2f) ++d.aboveShare;
        }
    return d;
}

engine::SkinnedMesh* Body(TestWorld& world, const char* path) {
    engine::GameObject* o = world.Find(path);
    return o ? o->GetComponent<engine::SkinnedMesh>() : nullptr;
}

constexpr const char* kStartGirl = "walkingPlayer/Characters/Girl";

TEST(CharacterPixels, ANewDressRecoloursTheBodyAndNothingElse) {
    SKIP_OR_FAIL_WITHOUT_TOOL(MissingDisplay());
    if (!OnADisplay()) return;
    const auto run = [](bool redress) {
        return DrawnRun().Run(kStartScene, 40,
                              [redress](TestWorld& world, int frame) {
                                  engine::SkinnedMesh* body = Body(world, kStartGirl);
                                  if (!redress || frame != 20 || !body) return;
                                  auto materials = body->materials();
                                  ASSERT_GT(materials.size(), 1u);
                                  auto cloth = std::make_shared<engine::Material>("test dress");
                                  cloth->color = {0.1f, 0.9f, 0.2f, 1.0f};
                                  materials[1] = cloth;
                                  body->SetMaterials(materials);
                              },
                              {kStartGirl});
    };
    const Picture before = run(false), after = run(true);
    ASSERT_FALSE(before.rgb.empty() || after.rgb.empty());
    const Difference d = Compare(before, after, after.figure, 2.0f);
    EXPECT_GT(d.inside, 3000) << "the dress covers much of the body";
    EXPECT_EQ(d.outside, 0) << "only the body changes";
    EXPECT_LT(d.aboveShare, d.inside / 20) << "the head keeps its look";
}

TEST(CharacterPixels, AFatterBodyWidensItsMiddleNotItsHead) {
    SKIP_OR_FAIL_WITHOUT_TOOL(MissingDisplay());
    if (!OnADisplay()) return;
    const auto run = [](float fat) {
        return DrawnRun().Run(kStartScene, 30,
                              [fat](TestWorld& world, int) {
                                  if (engine::SkinnedMesh* body = Body(world, kStartGirl))
                                      body->SetBlendShapeWeight(0, fat);
                              },
                              {kStartGirl});
    };
    const Picture thin = run(0.0f), fat = run(100.0f);
    ASSERT_FALSE(thin.rgb.empty() || fat.rgb.empty());
    // The fat shape widens the box around the body as it is drawn at rest.
    const Difference d = Compare(thin, fat, fat.figure, 40.0f);
    EXPECT_GT(d.inside, 2000) << "the belly and hips grow";
    EXPECT_EQ(d.outside, 0);
    EXPECT_LT(d.aboveShare, d.inside / 10) << "the head keeps its size";
}

TEST(CharacterPixels, ABlowMovesTheFightersAndNotTheRing) {
    SKIP_OR_FAIL_WITHOUT_TOOL(MissingDisplay());
    if (!OnADisplay()) return;
    constexpr int kFightStarted = 300;  // five seconds: the fight's opening is over
    const auto run = [](bool tap) {
        return DrawnRun().Run(
            kFightScene, kFightStarted + 45,
            [tap](TestWorld& world, int frame) {
                if (!tap) return;
                if (frame == kFightStarted) world.Press(kWidth * 0.5f, kHeight * 0.5f);
                if (frame == kFightStarted + 2) world.Release();
            },
            {"player", "enemy"}, kFightStarted - 30);
    };
    const Picture still = run(false), hit = run(true);
    ASSERT_FALSE(still.rgb.empty() || hit.rgb.empty());
    const Difference d = Compare(still, hit, hit.figure, 10.0f);
    EXPECT_GT(d.inside, 1500) << "the player swings and the opponent takes it";
    EXPECT_LT(d.outside, d.inside / 4) << "the ring and the crowd stand as they were";
}

}  // namespace
