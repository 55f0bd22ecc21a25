#include "engine/platform/TextureCache.h"

#include "engine/platform/GlApi.h"

namespace engine {
namespace {
// Frames an unused texture stays resident (a menu shown again soon needs no upload).
constexpr std::int64_t kKeepFrames = 600;
}  // namespace

TextureCache::TextureCache() {
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, whitePixel, true);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

unsigned TextureCache::Upload(int width, int height, const std::uint8_t* rgba, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

TextureCache::Entry* TextureCache::Find(const void* key, const std::shared_ptr<const void>& owner) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // The same address may now belong to a new image: compare ownership, not just the pointer.
    if (it->second.owner.owner_before(owner) || owner.owner_before(it->second.owner)) {
        glDeleteTextures(1, &it->second.id);
        entries_.erase(it);
        return nullptr;
    }
    return &it->second;
}

unsigned TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->pixels().empty()) return white_;
    Entry* entry = Find(texture.get(), texture);
    if (entry && entry->revision != texture->revision()) {
        glBindTexture(GL_TEXTURE_2D, entry->id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels().data());
        glGenerateMipmap(GL_TEXTURE_2D);
        entry->revision = texture->revision();
    }
    if (!entry) {
        Entry fresh;
        fresh.owner = texture;
        fresh.id = Upload(texture->width(), texture->height(), texture->pixels().data(), true);
        fresh.revision = texture->revision();
        entry = &entries_.emplace(texture.get(), fresh).first->second;
    }
    entry->lastUsed = frame_;
    return entry->id;
}

unsigned TextureCache::Get(const std::shared_ptr<const Sprite::Pixels>& pixels) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0 ||
        pixels->Painted().size() <
            static_cast<std::size_t>(pixels->width) * static_cast<std::size_t>(pixels->height) * 4)
        return white_;
    Entry* entry = Find(pixels.get(), pixels);
    if (!entry) {
        Entry fresh;
        fresh.owner = pixels;
        fresh.id = Upload(pixels->width, pixels->height, pixels->rgba.data(), false);
        entry = &entries_.emplace(pixels.get(), fresh).first->second;
    }
    entry->lastUsed = frame_;
    return entry->id;
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
