#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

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
    // Frees what was not asked for since the last few calls; once a frame.
    void EndFrame();

    // A texture of width x height RGBA8 pixels, bottom row first; repeat wraps (material maps).
    static unsigned Upload(int width, int height, const std::uint8_t* rgba, bool repeat);

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        unsigned id = 0;
        std::uint64_t revision = 0;
        std::int64_t lastUsed = 0;
    };
    Entry* Find(const void* key, const std::shared_ptr<const void>& owner);

    std::unordered_map<const void*, Entry> entries_;
    unsigned white_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
