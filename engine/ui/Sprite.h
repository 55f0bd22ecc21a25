#pragma once
#include <cstdint>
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

    bool empty() const { return name.empty() && !pixels; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
