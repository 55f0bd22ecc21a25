#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class FontAtlas;
class Image;
class QuadBatch;
class Slider;
class Text;
struct Sprite;
class TextureCache;
struct FrameScene;

// The screen-space pass: every canvas element in drawing order, then whatever the front end
// lays over the game (pause notice, ad overlay) through FillRect and DrawText. Pixels, origin
// bottom-left, as RectTransform::ScreenRect gives them.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, QuadBatch& batch, const FontAtlas& font);

    void Begin(glm::ivec2 screenSize);
    void DrawCanvases(const FrameScene& scene);
    void FillRect(const Rect& rect, const glm::vec4& color);
    // A clear `outline` draws light text with a soft drop shadow instead of a rim.
    void DrawText(std::string_view text, const Rect& box, float fontSize, const glm::vec4& color, TextAnchor alignment,
                  const glm::vec4& outline = glm::vec4(0.0f), float outlineWidth = 0.0f);
    void End();

private:
    void DrawImage(const Image& image);
    void DrawSliderTrack(const Slider& slider);
    void DrawSliced(const Rect& rect, const Sprite& sprite, glm::vec2 pixelsPerUnit, const glm::vec4& color,
                    unsigned texture);
    void DrawFilled(const Rect& rect, const Image& image, float amount, unsigned texture, const glm::vec4& color);
    void DrawRadial(const Rect& rect, const Image& image, float amount, unsigned texture, const glm::vec4& color);

    TextureCache& textures_;
    QuadBatch& batch_;
    const FontAtlas& font_;
};

}  // namespace engine
