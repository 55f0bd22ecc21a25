#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "engine/platform/CameraMatrices.h"
#include "engine/platform/ViewFrustum.h"

using engine::CameraMatrices;
using engine::ViewFrustum;

namespace {

// The game's run camera: above and behind, pitched down the track.
CameraMatrices RunCamera() {
    // The positive turn about x tilts the view, which looks along +z, downwards.
    const glm::quat pitch = glm::angleAxis(glm::radians(25.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    return CameraMatrices::Look({0.0f, 6.0f, -9.0f}, pitch, 60.0f, 0.3f, 120.0f, 0.5625f);
}

// Applied from right to left: scale, turn, then move. The unit box scaled by 120 in z and placed
// at -50 therefore spans z -110 to 10.
glm::mat4 Placed(glm::vec3 at, glm::vec3 scale = glm::vec3(1.0f), glm::quat turn = glm::quat(1, 0, 0, 0)) {
    return glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(turn) * glm::scale(glm::mat4(1.0f), scale);
}

// A point is in view when x, y and z all lie within -w to w; w must be positive, which rules out
// points behind the camera.
bool InClip(const glm::mat4& viewProjection, glm::vec3 world) {
    const glm::vec4 c = viewProjection * glm::vec4(world, 1.0f);
    return c.w > 0.0f && std::abs(c.x) <= c.w && std::abs(c.y) <= c.w && std::abs(c.z) <= c.w;
}

}  // namespace

TEST(ViewFrustum, KeepsWhatIsInViewAndDropsWhatIsWhollyOutside) {
    const CameraMatrices camera = RunCamera();
    const ViewFrustum frustum(camera.viewProjection());
    const glm::vec3 unitMin(-0.5f), unitMax(0.5f);
    struct Case {
        const char* name;
        glm::mat4 model;
        bool shows;
    };
    const Case cases[] = {
        {"on the track ahead", Placed({0, 0, 10}), true},
        {"far down the track", Placed({0, 0, 100}), true},
        {"past the far clip", Placed({0, 0, 200}), false},
        {"behind the camera", Placed({0, 6, -20}), false},
        {"well off to the side", Placed({60, 0, 10}), false},
        {"a long ground reaching into view from behind", Placed({0, -0.5f, -50}, {6, 1, 120}), true},
        {"a turned slab whose corner crosses the edge",
         Placed({9.8f, 0, 15}, {4, 1, 4}, glm::angleAxis(0.7f, glm::vec3(0, 1, 0))), true},
        {"above the view", Placed({0, 90, 10}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(frustum.MayShow(c.model, unitMin, unitMax), c.shows) << c.name;
}

// Never drops a box any point of which is in view: boxes turned, stretched and mirrored at random,
// each sampled on a grid of points through it.
TEST(ViewFrustum, NeverDropsABoxWithAPointInView) {
    const CameraMatrices camera = RunCamera();
    const glm::mat4 viewProjection = camera.viewProjection();
    const ViewFrustum frustum(viewProjection);
    // A fixed seed repeats the same boxes on each run, so a reported case number can be found
    // again.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-60.0f, 160.0f), size(0.05f, 8.0f), angle(-3.1f, 3.1f);
    int dropped = 0;
    for (int i = 0; i < 3000; ++i) {
        const glm::quat turn = glm::quat(glm::vec3(angle(random), angle(random), angle(random)));
        glm::vec3 scale(size(random), size(random), size(random));
        // Every seventh box is mirrored, which swaps its min and max sides along x.
        if (i % 7 == 0) scale.x = -scale.x;
        const glm::mat4 model = Placed({place(random) * 0.3f, place(random) * 0.2f, place(random)}, scale, turn);
        const bool shows = frustum.MayShow(model, glm::vec3(-0.5f), glm::vec3(0.5f));
        dropped += shows ? 0 : 1;
        // Only dropped boxes need the proof below.
        if (shows) continue;
        for (int x = 0; x <= 4; ++x)
            for (int y = 0; y <= 4; ++y)
                for (int z = 0; z <= 4; ++z) {
                    // Steps of a quarter from -0.5 to 0.5 on each axis: 125 points, corners
                    // included.
                    const glm::vec3 local = glm::vec3(x, y, z) / 4.0f - 0.5f;
                    ASSERT_FALSE(InClip(viewProjection, glm::vec3(model * glm::vec4(local, 1.0f)))) << "case " << i;
                }
    }
    // If `MayShow` kept everything, the loop would check nothing and still pass.
    EXPECT_GT(dropped, 500) << "the placements must reach outside the view";
}

TEST(ViewFrustum, ABrokenCameraCullsNothing) {
    // An all-zero matrix describes no view at all; the box must then be kept, so that a bad camera
    // does not empty the picture.
    const ViewFrustum frustum(glm::mat4(0.0f));
    EXPECT_TRUE(frustum.MayShow(glm::mat4(1.0f), glm::vec3(-0.5f), glm::vec3(0.5f)));
}
