// SPDX-License-Identifier: MIT
#include "app/window/WindowedIcon.h"

#include "engine/platform/SdlWindow.h"

#ifdef BELLYBASH_WINDOW_ICON
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "WindowIconPng.h"
#endif

// Turns the PNG compiled into the program into RGBA pixels and passes them to the window; without
// BELLYBASH_WINDOW_ICON, or when decoding fails, the image is empty and SetIcon is not called.
IconImage WindowIconImage() {
    IconImage image;
#ifdef BELLYBASH_WINDOW_ICON
    int channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(kWindowIconPng, sizeof kWindowIconPng, &image.width, &image.height, &channels, 4);
    if (!pixels) return {};
    // Four bytes a pixel, because the decoder was asked for 4 channels whatever the PNG holds.
    image.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    stbi_image_free(pixels);
#endif
    return image;
}

void SetWindowIcon(engine::SdlWindow& window) {
    const IconImage icon = WindowIconImage();
    if (!icon.rgba.empty()) window.SetIcon(icon.rgba.data(), icon.width, icon.height);
}
