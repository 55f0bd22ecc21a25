/*
 * Checks that an image's fill amount is clamped on writing and that sprites compare by both name
 * and pixels.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

using namespace engine;

TEST(Image, FillAmountStaysBetweenZeroAndOne) {
    Image* image = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) { image = s.Create("hairFiller")->AddComponent<Image>(); });
    EXPECT_EQ(image->fillAmount(), 1.0f) << "a new image is full";
    struct Case {
        float written, read;
    };
    const Case cases[] = {{0.375f, 0.375f}, {1.5f, 1.0f}, {-0.1f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        image->SetFillAmount(c.written);
        EXPECT_EQ(image->fillAmount(), c.read) << "wrote " << c.written;
    }
    // NaN has no place in the range, so the write is dropped and the earlier 0.5 stays.
    image->SetFillAmount(0.5f);
    image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image->fillAmount(), 0.5f);
}

TEST(Sprite, EqualWhenNameAndPixelsAreTheSame) {
    auto pixels = std::make_shared<const Sprite::Pixels>(Sprite::Pixels{1, 1, {255, 0, 0, 255}});
    const Sprite a{"heart", pixels};
    // Both sprites share one pixel buffer, so this does not tell whether separate buffers with
    // equal content compare equal.
    EXPECT_EQ(a, (Sprite{"heart", pixels}));
    EXPECT_NE(a, (Sprite{"heart", nullptr}));
    EXPECT_NE(a, (Sprite{"coin", pixels}));
    EXPECT_TRUE(Sprite{}.empty());
    EXPECT_FALSE(a.empty());
}
