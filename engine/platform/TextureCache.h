#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

// GL textures for the engine's images, uploaded on first use and again when a Texture's
// revision changes. Entries whose image has died, or that went unused for a while, are freed.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A 1x1 white texture: solid colours draw through the same shaders as images.
    unsigned white() const { return white_; }
    unsigned Get(const std::shared_ptr<Texture>& texture);
    unsigned Get(const std::shared_ptr<const Sprite::Pixels>& pixels);
    // The texture a portrait last drew into `render`, or 0 when nothing was drawn yet.
    unsigned Get(const std::shared_ptr<const RenderTexture>& render);
    // Binds the framebuffer that draws into `render` (made, or remade at a new size, on first
    // use) and sets the viewport to it. EndDrawing makes its picture ready to show.
    void BeginDrawing(const std::shared_ptr<const RenderTexture>& render);
    void EndDrawing(const std::shared_ptr<const RenderTexture>& render);

    // Frees what was not asked for since the last few calls; once a frame.
    void EndFrame();

    // A texture of width x height RGBA8 pixels, bottom row first; repeat wraps (material maps).
    static unsigned Upload(int width, int height, const std::uint8_t* rgba, bool repeat);
    // A one-byte-a-texel texture that samples as white with the byte as alpha (the font's
    // letters), a quarter of the memory of the same picture in RGBA.
    static unsigned UploadCoverage(int width, int height, const std::uint8_t* alpha);

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        unsigned id = 0;
        std::uint64_t revision = 0;
        std::int64_t lastUsed = 0;
    };
    struct Target {
        std::weak_ptr<const void> owner;
        unsigned framebuffer = 0, texture = 0, depth = 0;
        int width = 0, height = 0;
        bool drawn = false;
        std::int64_t lastUsed = 0;
    };
    Entry* Find(const void* key, const std::shared_ptr<const void>& owner);
    Target* FindTarget(const std::shared_ptr<const RenderTexture>& render);
    static void Free(Target& target);

    std::unordered_map<const void*, Entry> entries_;
    std::unordered_map<const void*, Target> targets_;
    unsigned white_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
