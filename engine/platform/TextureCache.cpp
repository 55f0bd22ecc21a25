/*
 * Keeps GL copies of the engine's images in two maps keyed by the image's address: entries_ for
 * pixel data and targets_ for pictures drawn on the GPU. A weak_ptr beside each key tells a living
 * image from a new one at a reused address, so the cache never keeps an image alive. The Get
 * overloads upload or look up and stamp lastUsed with frame_, which EndFrame advances before it
 * frees what is dead or idle. A render target is filled between BeginDrawing and EndDrawing, and
 * Get hands it out only after that.
 */
#include "engine/platform/TextureCache.h"

#include <vector>

#include "engine/platform/GlApi.h"

namespace engine {
namespace {
// Frames an unused texture stays resident (a menu shown again soon needs no upload).
constexpr std::int64_t kKeepFrames = 600;
}  // namespace

// Needs a current GL context, as the white texture is made at once. It lives outside both maps, so
// EndFrame does not free it.
TextureCache::TextureCache() {
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, whitePixel, true);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
    for (auto& [key, target] : targets_) Free(target);
    glDeleteTextures(1, &white_);
}

namespace {
// Binds a new texture to `pixels`, mipmapped and clamped or repeated.
GLuint NewTexture(GLint internalFormat, GLenum format, int width, int height, const std::uint8_t* pixels, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are read without padding. With GL's default alignment of 4, a one-byte-a-texel picture
    // 13 wide would be read as if its rows were 16 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    // The minifying filter below samples mipmaps, and a texture without its full chain would count
    // as incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}
}  // namespace

unsigned TextureCache::Upload(int width, int height, const std::uint8_t* rgba, bool repeat) {
    return NewTexture(GL_RGBA8, GL_RGBA, width, height, rgba, repeat);
}

unsigned TextureCache::UploadCoverage(int width, int height, const std::uint8_t* alpha) {
#ifdef BELLYBASH_GL_NO_SWIZZLE
    // WebGL 2 cannot swizzle a texture: white texels that carry the coverage in alpha instead.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    for (std::size_t i = 0; i < rgba.size() / 4; ++i) rgba[i * 4 + 3] = alpha[i];
    return Upload(width, height, rgba.data(), false);
#endif
    // One byte goes into red, and the swizzle below turns it into white with alpha: a byte of 128
    // samples as about (1, 1, 1, 0.5).
    const GLuint id = NewTexture(GL_R8, GL_RED, width, height, alpha, false);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    return id;
}

// Looks the key up and drops an entry left by a dead image, so that null means "upload it now" to
// the callers.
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
    // Changed pixels go into the same GL texture, so its id stays the same across revisions.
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
        // Pointers to values in an unordered_map survive later inserts, so `entry` can point
        // straight into the map.
        entry = &entries_.emplace(texture.get(), fresh).first->second;
    }
    entry->lastUsed = frame_;
    return entry->id;
}

unsigned TextureCache::Get(const std::shared_ptr<const Sprite::Pixels>& pixels) {
    // Falls back to white unless there are four bytes for each pixel: 16 x 16 needs at least 1024.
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

// Ids that are still 0 are ignored by the GL delete calls, and the reset leaves nothing to free
// twice.
void TextureCache::Free(Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);
    glDeleteRenderbuffers(1, &target.depth);
    target = Target{};
}

TextureCache::Target* TextureCache::FindTarget(const std::shared_ptr<const RenderTexture>& render) {
    auto it = targets_.find(render.get());
    if (it == targets_.end()) return nullptr;
    Target& target = it->second;
    // A new picture at a dead one's address, or a new size, starts a new target.
    const bool sameOwner = !target.owner.owner_before(render) && !render.owner_before(target.owner);
    if (!sameOwner || target.width != render->width || target.height != render->height) {
        Free(target);
        targets_.erase(it);
        return nullptr;
    }
    return &target;
}

unsigned TextureCache::Get(const std::shared_ptr<const RenderTexture>& render) {
    // FindTarget drops a target whose size no longer fits, so a resized picture yields 0 until it
    // has been drawn again.
    Target* target = render ? FindTarget(render) : nullptr;
    if (!target || !target->drawn) return 0;
    target->lastUsed = frame_;
    return target->texture;
}

// `render` must not be null, since its size is read when a target is made. Its framebuffer stays
// bound until EndDrawing.
void TextureCache::BeginDrawing(const std::shared_ptr<const RenderTexture>& render) {
    Target* target = FindTarget(render);
    if (!target) {
        Target fresh;
        fresh.owner = render;
        fresh.width = render->width;
        fresh.height = render->height;
        // Null pixels only reserve the storage; the picture comes from drawing into the
        // framebuffer.
        fresh.texture = Upload(fresh.width, fresh.height, nullptr, false);
        glGenRenderbuffers(1, &fresh.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, fresh.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, fresh.width, fresh.height);
        glGenFramebuffers(1, &fresh.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, fresh.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fresh.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fresh.depth);
        target = &targets_.emplace(render.get(), fresh).first->second;
    }
    target->lastUsed = frame_;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glViewport(0, 0, target->width, target->height);
}

void TextureCache::EndDrawing(const std::shared_ptr<const RenderTexture>& render) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Target* target = FindTarget(render);
    // The target is gone if the picture changed size since BeginDrawing.
    if (!target) return;
    target->drawn = true;
    // Drawing wrote only the full-size level, so the smaller ones are rebuilt here or they would
    // show old content at a distance.
    glBindTexture(GL_TEXTURE_2D, target->texture);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto it = targets_.begin(); it != targets_.end();) {
        // Something last used in frame 100 is kept while frame_ is at most 700 and freed at 701.
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > kKeepFrames) {
            Free(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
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
