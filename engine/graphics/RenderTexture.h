#pragma once

namespace engine {

// A picture a portrait camera draws into every frame it is shown; an image shows it through its
// sprite. The pixels live with the window's renderer, so headless runs hold only the size.
struct RenderTexture {
    int width = 256;
    int height = 256;
};

}  // namespace engine
