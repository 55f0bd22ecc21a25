#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture an Image shows. The name is what content and the renderer agree on; generated
// sprites may also carry their pixels. An empty sprite shows the image's plain colour.
struct Sprite {
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, bottom row first
    };

    std::string name;
    std::shared_ptr<const Pixels> pixels;  // shared, read-only: many images show one sprite
    // Edges kept unstretched by a sliced image (left, bottom, right, top), in sprite pixels,
    // and how many sprite pixels make one canvas unit there: rounded corners stay round.
    glm::vec4 border{0.0f};
    float pixelsPerUnit = 1.0f;

    bool empty() const { return name.empty() && !pixels; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
