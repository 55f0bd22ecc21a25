#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One TrueType font baked once into a texture (Latin-1), drawn at any pixel size by scaling.
// Glyph boxes come out in a y-up space whose origin is the start of the line's baseline.
class FontAtlas {
public:
    struct Glyph {
        glm::vec2 min, max;      // y up, relative to the pen at the baseline
        glm::vec2 uvMin, uvMax;  // uvMin belongs to the bottom-left corner
    };
    using GlyphSink = std::function<void(const Glyph&)>;

    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The first of the usual Comfortaa or DejaVu Sans places that loads; false (with one log
    // line) if none. Without `upload` only the metrics are read (no GL needed: layout checks).
    bool LoadSystemFont(bool upload = true);
    bool Load(const std::string& path, std::string* error, bool upload = true);
    bool loaded() const { return texture_ != 0; }
    bool measured() const { return measured_; }
    unsigned texture() const { return texture_; }

    float LineHeight(float pixelSize) const { return lineGap_ * pixelSize; }
    float Ascent(float pixelSize) const { return ascent_ * pixelSize; }
    float Descent(float pixelSize) const { return descent_ * pixelSize; }  // negative
    float Width(std::string_view utf8, float pixelSize) const;
    // Lays out one line starting at `pen` (baseline) and hands each visible glyph to `sink`.
    void Line(std::string_view utf8, glm::vec2 pen, float pixelSize, const GlyphSink& sink) const;

    // Splits at '\n' and wraps words so no line is wider than maxWidth (no wrapping when <= 0).
    std::vector<std::string> WrapLines(std::string_view utf8, float pixelSize, float maxWidth) const;

private:
    struct PackedChar {
        float x0, y0, x1, y1;  // atlas pixels
        float xoff, yoff, xoff2, yoff2, xadvance;
    };
    static constexpr int kFirst = 32;
    static constexpr int kCount = 224;         // to U+00FF
    static constexpr float kBakeSize = 64.0f;  // sharp up to the sizes a 1080-wide window shows
    static constexpr int kAtlasSize = 1024;

    const PackedChar* Find(unsigned codepoint) const;

    std::vector<PackedChar> chars_;
    unsigned texture_ = 0;
    bool measured_ = false;
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 1.15f;  // per pixel of size
};

}  // namespace engine
