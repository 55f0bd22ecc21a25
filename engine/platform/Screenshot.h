#pragma once
#include <string>

namespace engine {

// Reads the frame just drawn (before it is shown) and writes it as a PNG.
// Returns false with a one-line reason when the file cannot be written.
bool SaveScreenshot(const std::string& path, int width, int height, std::string* error);

}  // namespace engine
