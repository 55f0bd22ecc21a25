#include "content/models/TimingBarLook.h"

#include "content/models/ModelParts.h"
#include "engine/ui/ShapePainter.h"

using ModelParts::Rgb;

namespace TimingBarLook {
namespace {
constexpr Band kBands[] = {{0.5f, Rgb(200, 50, 50)},     {0.4769f, Rgb(240, 120, 40)}, {0.3916f, Rgb(245, 190, 50)},
                           {0.2893f, Rgb(200, 220, 60)}, {0.1781f, Rgb(120, 210, 70)}, {0.0602f, Rgb(40, 180, 70)}};
constexpr int kWidth = 512;
constexpr int kHeight = 48;
}  // namespace

std::span<const Band> Bands() { return kBands; }

engine::Sprite Strip() {
    return engine::PaintedSprite("timingBarStrip", kWidth, kHeight, [](engine::ShapePainter& p) {
        // The painter's space runs -1 to 1 across the picture's height, so its width spans
        // twice the width-to-height ratio: that is the bar's local x from -0.5 to 0.5.
        constexpr float perLocalX = 2.0f * kWidth / kHeight;
        for (const Band& band : kBands)
            p.Fill(
                [half = band.halfWidth * perLocalX](glm::vec2 q) {
                    return engine::Shapes::RoundedBox(q, {0, 0}, {half, 1.0f}, 0.0f);
                },
                band.color);
        // A lighter top half, so the strip reads as a raised bar.
        p.Fill(
            [](glm::vec2 q) {
                return engine::Shapes::RoundedBox(q, {0, 0.55f}, {perLocalX * 0.5f, 0.45f}, 0.0f);
            },
            {1.0f, 1.0f, 1.0f, 0.18f});
    });
}

}  // namespace TimingBarLook
