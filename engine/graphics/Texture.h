#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 image, row by row from the bottom row up (the order OpenGL uploads). Shared between
// materials through std::shared_ptr<Texture>; a renderer re-uploads when `revision` changes.
class Texture {
public:
    Texture() = default;
    // A width x height image filled with `fill`; sizes below 1 become 1.
    Texture(std::string name, int width, int height, glm::u8vec4 fill = glm::u8vec4(255));
    // Gives the colour of pixel (x, y) of a width x height image.
    using PixelRule = std::function<glm::u8vec4(int x, int y)>;
    // An image painted by `rule` the first time its pixels are read or written: headless runs never
    // pay for pictures nobody draws.
    Texture(std::string name, int width, int height, PixelRule rule);

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const {
        if (rule_) Paint();
        return pixels_;
    }

    // Out-of-range coordinates read as transparent black and are ignored on write.
    glm::u8vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 color);
    std::uint64_t revision() const { return revision_; }

private:
    void Paint() const;

    int width_ = 0;
    int height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    mutable PixelRule rule_;  // set until the pixels are painted
    std::uint64_t revision_ = 0;
};

}  // namespace engine
