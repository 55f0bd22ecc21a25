#pragma once
#include <glm/glm.hpp>

#include "tools/characters/Rig.h"
#include "tools/characters/Sdf.h"

namespace characters {

// Which sculpt of the body: the thin rest shape, the full fat shape (belly, hips, thighs, arms
// and chin swell; the dress swells with them), or the boy's head tucked for a cap.
enum class BodyShape { Rest, Fat, Cap };

Figure BodyFigure(Kind kind, BodyShape shape);

// The head's centre and radius; the face features sit on it.
inline constexpr glm::vec3 headCentre{0.0f, 1.6f, 0.0f};

// Where the cloth is on the rest body: positive on the dress, negative on the skin, changing
// smoothly so the dress's edges can be cut as clean lines.
float ClothField(Kind kind, const Figure& figure, glm::vec3 p);
// The skin's colour at a surface point (blushed cheeks on the girl).
glm::vec3 SkinColor(Kind kind, glm::vec3 p);

// The box the model's grid covers.
inline constexpr glm::vec3 gridLow{-0.7f, -0.04f, -0.45f};
inline constexpr glm::vec3 gridHigh{0.7f, 1.84f, 0.55f};

}  // namespace characters
