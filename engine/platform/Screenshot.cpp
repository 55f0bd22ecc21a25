/*
 * Copies the back buffer into memory, turns the rows over and forces every pixel opaque before
 * writing the PNG. The GL context must be current, and `error` must not be null because failures
 * write through it.
 */
#include "engine/platform/Screenshot.h"

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/platform/GlApi.h"

namespace engine {

bool SaveScreenshot(const std::string& path, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        *error = "the window has no drawable area to save";
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    // Rows arrive without padding, so each starts exactly rowBytes after the last.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The frame is still in the back buffer until the swap; after it, those contents are
    // undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first; PNG wants the top first. The window is opaque.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
        const std::uint8_t* from = &pixels[static_cast<std::size_t>(height - 1 - y) * rowBytes];
        std::uint8_t* to = &flipped[static_cast<std::size_t>(y) * rowBytes];
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            to[i] = from[i];
            to[i + 1] = from[i + 1];
            to[i + 2] = from[i + 2];
            to[i + 3] = 255;
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(rowBytes))) {
        *error = "cannot write the screenshot to " + path;
        return false;
    }
    return true;
}

}  // namespace engine
