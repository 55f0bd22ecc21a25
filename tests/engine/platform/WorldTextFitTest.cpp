#include <gtest/gtest.h>

#include <array>

#include "engine/platform/WorldTextFit.h"

using namespace engine;

namespace {

// A portrait camera at the origin looking down +z.
const CameraMatrices kCamera = CameraMatrices::Look({0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f, 0.3f, 1000.0f, 0.5625f);
constexpr float kMargin = 0.04f;

// A flat text block facing the camera: its centre and half-size in metres.
std::array<glm::vec3, 4> Block(glm::vec3 centre, glm::vec2 half) {
    return {centre + glm::vec3(-half.x, -half.y, 0), centre + glm::vec3(half.x, -half.y, 0),
            centre + glm::vec3(half.x, half.y, 0), centre + glm::vec3(-half.x, half.y, 0)};
}

// The block's width on the screen after the fit, in normalised device coordinates.
float DrawnWidth(const std::array<glm::vec3, 4>& block, const WorldTextFit& fit) {
    float minX = 9, maxX = -9;
    for (const glm::vec3& c : block) {
        const glm::vec4 clip = kCamera.viewProjection() * glm::vec4(c, 1.0f);
        minX = std::min(minX, clip.x / clip.w);
        maxX = std::max(maxX, clip.x / clip.w);
    }
    return (maxX - minX) * fit.scale;
}

}  // namespace

TEST(WorldTextFit, TextTooBigShrinksAndTextCutOffByAnEdgeFades) {
    struct Case {
        const char* name;
        glm::vec3 centre;
        glm::vec2 half;
        bool shrunk;
        float alpha;
    };
    const Case cases[] = {
        {"small, in the middle", {0, 0, 10}, {0.5f, 0.2f}, false, 1.0f},
        {"wider than the screen, in the middle", {0, 0, 3}, {4.0f, 0.3f}, true, 1.0f},
        {"a tenth past the right edge: faded", {2.0f, 0, 8}, {0.6f, 0.3f}, false, 0.65f},
        {"a third past the right edge: gone", {2.4f, 0, 8}, {0.6f, 0.3f}, false, 0.0f},
        {"near the left edge, inside", {-1.8f, 0, 8}, {0.6f, 0.3f}, false, 1.0f},
        {"half off the left edge", {-2.6f, 1, 8}, {1.0f, 0.3f}, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto block = Block(c.centre, c.half);
        const WorldTextFit fit = FitInView(block, kCamera, kMargin);
        EXPECT_EQ(fit.scale < 1.0f, c.shrunk);
        EXPECT_LE(DrawnWidth(block, fit), 2.0f * (1.0f - kMargin) + 1e-3f);
        EXPECT_NEAR(fit.alpha, c.alpha, 0.05f);
    }
}

TEST(WorldTextFit, TextOffTheScreenOrBehindTheCameraIsLeftAsItIs) {
    for (const glm::vec3 centre : {glm::vec3(30, 0, 5), glm::vec3(0, 0, -5)}) {
        const WorldTextFit fit = FitInView(Block(centre, {0.5f, 0.2f}), kCamera, kMargin);
        EXPECT_EQ(fit.scale, 1.0f);
        EXPECT_EQ(fit.alpha, 1.0f);
    }
}
