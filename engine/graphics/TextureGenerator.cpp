#include "engine/graphics/TextureGenerator.h"

#include <algorithm>
#include <utility>

namespace engine {

std::shared_ptr<Texture> TextureGenerator::Solid(std::string name, glm::u8vec4 color, int size) {
    return std::make_shared<Texture>(std::move(name), size, size, color);
}

std::shared_ptr<Texture> TextureGenerator::Checker(std::string name, int width, int height, int cells, glm::u8vec4 a,
                                                   glm::u8vec4 b) {
    auto t = std::make_shared<Texture>(std::move(name), width, height, a);
    cells = std::max(cells, 1);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const int cx = x * cells / t->width();
            const int cy = y * cells / t->height();
            if ((cx + cy) % 2 != 0) t->SetPixel(x, y, b);
        }
    return t;
}

std::shared_ptr<Texture> TextureGenerator::Stripes(std::string name, int width, int height, int stripes, glm::u8vec4 a,
                                                   glm::u8vec4 b, bool vertical) {
    auto t = std::make_shared<Texture>(std::move(name), width, height, a);
    stripes = std::max(stripes, 1);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const int band = vertical ? x * stripes / t->width() : y * stripes / t->height();
            if (band % 2 != 0) t->SetPixel(x, y, b);
        }
    return t;
}

}  // namespace engine
