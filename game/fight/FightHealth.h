#pragma once

// The fight's health arithmetic, apart from the bars and bodies it drives: where a blow leaves a
// health bar and how fat each fighter looks at a bar value. Plain functions, so they are checked
// without a level.
namespace FightHealth {

// The boy's fat shape reaches the girl's look with this much less weight.
inline constexpr float boyShapeOffset = 35.0f;
// The boy's fat shape breaks beyond this weight.
inline constexpr float boyWeightCap = 70.0f;
// Below this bar value the boy fighter shows no fat at all.
inline constexpr float boyFatThreshold = 65.0f;

// The bar's target after a blow: damage at or beyond what is left empties it.
float AfterBlow(float current, float damage);

// The weight a full bar stands for: the stored health without its upgrade extra, less the boy's
// offset when the boy is shown.
float ShapeMaximum(int storedHealth, int storedExtra, bool boy);

// The enemy's fat weight at bar value `bar` of a fight started at `enemyHealth` (not zero).
float EnemyShapeWeight(float shapeMaximum, float bar, int enemyHealth, bool boy);

struct FighterShape {
    float shapeMaximum = 0.0f;  // the interface's playerMaxRemapValue
    float bar = 0.0f;           // the fighter's health bar
    float runDisplay = 0.0f;    // the run's health display, what the runner brought
    bool boy = false;
    bool bonusFight = false;
};
// The fighter's fat weight. On bonus fights it stays at the full look; otherwise it follows the
// bar, scaled down when the runner brought more than a full body.
float FighterShapeWeight(const FighterShape& shape);

}  // namespace FightHealth
