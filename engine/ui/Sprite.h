#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct RenderTexture;

// A picture an Image shows. The name is what content and the renderer agree on; generated
// sprites may also carry their pixels. An empty sprite shows the image's plain colour.
struct Sprite {
    struct Pixels {
        int width = 0;
        int height = 0;
        // width * height * 4 bytes, bottom row first. Generated pictures may leave it empty and
        // give a painter instead: headless runs never pay for pictures nobody draws.
        mutable std::vector<std::uint8_t> rgba;
        mutable std::function<void(std::vector<std::uint8_t>&)> painter = nullptr;

        // The pixels, painted first if they were left to the painter.
        const std::vector<std::uint8_t>& Painted() const {
            if (painter) {
                auto paint = std::move(painter);
                painter = nullptr;
                paint(rgba);
            }
            return rgba;
        }
    };

    std::string name;
    std::shared_ptr<const Pixels> pixels;  // shared, read-only: many images show one sprite
    // Or what a portrait camera draws (the window's renderer fills it; it is empty until then).
    std::shared_ptr<const RenderTexture> render = nullptr;
    // Edges kept unstretched by a sliced image (left, bottom, right, top), in sprite pixels,
    // and how many sprite pixels make one canvas unit there: rounded corners stay round.
    glm::vec4 border{0.0f};
    float pixelsPerUnit = 1.0f;

    bool empty() const { return name.empty() && !pixels && !render; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
