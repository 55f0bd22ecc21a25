#pragma once

// The runner's body arithmetic, apart from the sliders and tweens it drives: the fat shape's
// weight and where a pickup's jiggle springs from. Plain functions, checked without a track.
namespace RunnerBody {

// The boy's body shape breaks beyond this weight (and its scale is capped to it).
inline constexpr float boyBlendCap = 100.0f;
// From this stored health on the jiggles swing wider.
inline constexpr float bigBodyHealth = 200.0f;

// The shape's scale: `maximum` as it is, capped for the boy.
float ShapeScale(float maximum, bool boy);
// The fat weight of body value `body` with stored health `storedHealth` (flat when that is
// not positive, rather than a division by zero).
float ShapeWeight(float body, float storedHealth, float scale, bool boy);

// The value a fattening jiggle springs from towards the new body value `next`.
float GrowJiggleStart(float next, float storedHealth);
// The value a thinning jiggle springs from towards the new body value `next`.
float ShrinkJiggleStart(float next, float storedHealth);

}  // namespace RunnerBody
