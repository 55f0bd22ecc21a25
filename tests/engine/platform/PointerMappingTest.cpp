#include <gtest/gtest.h>

#include "engine/platform/PointerMapping.h"

using engine::PointerMapping;

TEST(PointerMappingTest, WindowPointsBecomeBottomLeftDrawablePixels) {
    struct Case {
        glm::ivec2 window, drawable;
        glm::vec2 point, expected;
    };
    const Case cases[] = {
        {{540, 960}, {540, 960}, {0, 0}, {0, 960}},          // top-left corner
        {{540, 960}, {540, 960}, {270, 700}, {270, 260}},    // y flips
        {{540, 960}, {1080, 1920}, {270, 480}, {540, 960}},  // high DPI: two pixels a point
        {{800, 600}, {800, 600}, {800, 600}, {800, 0}},      // bottom-right corner after a resize
    };
    for (const Case& c : cases) {
        const PointerMapping mapping{c.window, c.drawable};
        // In the high DPI row the scale is 1080 / 540 = 2, so x is 270 x 2 = 540 and y is 1920 -
        // 480 x 2 = 960.
        const glm::vec2 p = mapping.FromWindowPoint(c.point.x, c.point.y);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << "point " << c.point.x << "," << c.point.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << "point " << c.point.x << "," << c.point.y;
    }
}

TEST(PointerMappingTest, FingerFractionsScaleToDrawablePixelsAndStayOnScreen) {
    struct Case {
        glm::vec2 fraction, expected;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {540, 960}},
        {{0.0f, 0.0f}, {0, 1920}},
        {{1.0f, 1.0f}, {1080, 0}},
        {{-0.2f, 1.4f}, {0, 0}},  // a finger sliding off the edge stays on the edge
    };
    const PointerMapping mapping{{540, 960}, {1080, 1920}};
    for (const Case& c : cases) {
        // The last row is held to the range 0 to 1 first: (-0.2, 1.4) becomes (0, 1), the
        // bottom-left pixel (0, 0).
        const glm::vec2 p = mapping.FromFingerFraction(c.fraction.x, c.fraction.y);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << "fraction " << c.fraction.x << "," << c.fraction.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << "fraction " << c.fraction.x << "," << c.fraction.y;
    }
}

TEST(PointerMappingTest, AnEmptyWindowDoesNotDivideByZero) {
    // Scaling by drawable over window would be 0 / 0 here. The test asks only for finite numbers,
    // not for a particular point.
    const PointerMapping mapping{{0, 0}, {0, 0}};
    const glm::vec2 p = mapping.FromWindowPoint(10, 10);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
