/*
 * Describes the characters' movements as functions from a phase t, 0 at a clip's start and 1 at
 * its end, to a Pose, and samples them into timed keys. Clips hands each function to Sample with a
 * length and a key count. The poses are shaped by the Wave, Bump and Ramp curves and written with
 * Both, Left and Right, which overwrite a joint's turns, so the order of calls within a pose
 * matters. Several poses start from another, such as Stance, and replace parts of it.
 */
#include "tools/characters/Clips.h"

#include <cmath>
#include <functional>

namespace characters {
namespace {

constexpr float kTau = 6.2831853f;

// Phase counts in cycles, so 0.25 turns the sine into a cosine. A whole number of cycles makes t =
// 0 and t = 1 agree, which lets a clip repeat without a jump.
float Wave(float t, float cycles = 1.0f, float phase = 0.0f) { return std::sin(kTau * (t * cycles + phase)); }
// 0 to 1 and back over [a, b], smoothly.
float Bump(float t, float a, float b) {
    // Returning here also covers a == b, which would divide by zero below. The peak is halfway:
    // Bump(t, 0, 0.45) reaches 1 at 0.225.
    if (t <= a || t >= b) return 0.0f;
    return 0.5f - 0.5f * std::cos(kTau * (t - a) / (b - a));
}
// 0 before a, 1 after b, smooth between.
float Ramp(float t, float a, float b) {
    if (t <= a) return 0.0f;
    if (t >= b) return 1.0f;
    const float x = (t - a) / (b - a);
    return x * x * (3.0f - 2.0f * x);
}

// Sets a right-side joint and mirrors it onto the left one.
void Both(Pose& p, int rightJoint, glm::vec3 turns) {
    p.turns[std::size_t(rightJoint)] = turns;
    p.turns[std::size_t(Mirror(rightJoint))] = {turns.x, -turns.y, -turns.z};
}
// Takes the right-side joint and right-side angles and does the mirroring itself, so raising the
// left arm by 95 degrees is passed as +95.
void Left(Pose& p, int rightJoint, glm::vec3 turns) {
    p.turns[std::size_t(Mirror(rightJoint))] = {turns.x, -turns.y, -turns.z};
}
void Right(Pose& p, int rightJoint, glm::vec3 turns) { p.turns[std::size_t(rightJoint)] = turns; }

// Blends the angles in degrees, component by component, not as rotations; w = 0 gives a and w = 1
// gives b.
Pose Mix(const Pose& a, const Pose& b, float w) {
    Pose p;
    for (std::size_t j = 0; j < p.turns.size(); ++j) p.turns[j] = glm::mix(a.turns[j], b.turns[j], w);
    p.hips = glm::mix(a.hips, b.hips, w);
    return p;
}

// Arms relaxed a little nearer the body than the rest pose.
Pose Relaxed() {
    Pose p;
    Both(p, UpperArmR, {0.0f, 0.0f, -10.0f});
    Both(p, ForearmR, {-12.0f, 0.0f, 0.0f});
    return p;
}

// Breathing only: standing still reads as alive without the figure swaying about.
Pose Idle(float t) {
    Pose p = Relaxed();
    const float breath = Wave(t);
    p.turns[Chest] = {1.2f * breath, 0.0f, 0.0f};
    p.turns[Head] = {-1.0f * breath, 0.0f, 0.0f};
    // Replaces the turn Relaxed gave the upper arms, so its -10 is repeated as the base.
    Both(p, UpperArmR, {0.0f, 0.0f, -10.0f + 1.0f * breath});
    p.hips = {0.0f, 0.002f * breath, 0.0f};
    return p;
}

// A waddle: legs swing, the hips roll from side to side, arms swing against the legs.
Pose Stride(float t, float swing, float lean, float bounce, float elbow) {
    Pose p;
    const float s = Wave(t);
    // Lift runs a quarter cycle ahead of the swing, so the right knee bends while that leg travels
    // from back (t = 0.75) to front (t = 0.25). In Walk at t = 0 the right shin bends 26 * 1.6 =
    // 41.6 degrees and the left stays straight.
    const float lift = std::max(0.0f, Wave(t, 1.0f, 0.25f));
    const float liftOther = std::max(0.0f, -Wave(t, 1.0f, 0.25f));
    Right(p, ThighR, {-swing * s - 8.0f * lift, 0.0f, 3.0f});
    Left(p, ThighR, {swing * s - 8.0f * liftOther, 0.0f, 3.0f});
    Right(p, ShinR, {swing * 1.6f * lift, 0.0f, 0.0f});
    Left(p, ShinR, {swing * 1.6f * liftOther, 0.0f, 0.0f});
    Right(p, FootR, {-swing * 0.3f * s, 0.0f, 0.0f});
    Left(p, FootR, {swing * 0.3f * s, 0.0f, 0.0f});
    Right(p, UpperArmR, {swing * 0.9f * s, 0.0f, -8.0f});
    Left(p, UpperArmR, {-swing * 0.9f * s, 0.0f, -8.0f});
    Both(p, ForearmR, {-elbow, 0.0f, 0.0f});
    p.turns[Hips] = {lean * 0.3f, 6.0f * s, 5.0f * s};
    // The spine undoes most of the hips' yaw and roll, 5 of 6 and 4 of 5 degrees, so the upper
    // body sways less than the hips. The lean is split 0.3 to 0.7 between them, and the head takes
    // half of it back.
    p.turns[Spine] = {lean * 0.7f, -5.0f * s, -4.0f * s};
    p.turns[Head] = {-lean * 0.5f, 0.0f, -2.0f * s};
    // The absolute value gives two rises per cycle, one for each step: highest as the legs pass
    // each other, lowest at full stride.
    p.hips = {0.02f * s, -0.02f + bounce * std::abs(Wave(t, 1.0f, 0.25f)), 0.0f};
    return p;
}

Pose Walk(float t) { return Stride(t, 26.0f, 6.0f, 0.025f, 15.0f); }
Pose Run(float t) { return Stride(t, 40.0f, 16.0f, 0.05f, 70.0f); }

Pose Tucked(float t) {
    Pose p;
    Both(p, ThighR, {-55.0f, 0.0f, 10.0f});
    Both(p, ShinR, {80.0f, 0.0f, 0.0f});
    Both(p, UpperArmR, {-30.0f, 0.0f, 70.0f + 5.0f * Wave(t)});
    Both(p, ForearmR, {-30.0f, 0.0f, 0.0f});
    p.turns[Spine] = {-6.0f, 0.0f, 0.0f};
    p.turns[Head] = {-10.0f, 0.0f, 0.0f};
    p.hips = {0.0f, 0.05f, 0.0f};
    return p;
}

Pose Fall(float t) {
    Pose p;
    // The arms tip against each other: at t = 0.25 the right is at 113 degrees and the left at 77.
    Right(p, UpperArmR, {-10.0f, 0.0f, 95.0f + 18.0f * Wave(t)});
    Left(p, UpperArmR, {-10.0f, 0.0f, 95.0f - 18.0f * Wave(t)});
    Both(p, ForearmR, {-20.0f, 0.0f, 10.0f});
    Right(p, ThighR, {-20.0f * Wave(t), 0.0f, 18.0f});
    Left(p, ThighR, {20.0f * Wave(t), 0.0f, 18.0f});
    Both(p, ShinR, {30.0f, 0.0f, 0.0f});
    p.turns[Head] = {-15.0f, 0.0f, 0.0f};
    return p;
}

Pose Hop(float t) {
    const float crouch = Bump(t, 0.0f, 0.45f);
    // The two windows overlap from 0.3 to 0.45, so the crouch runs into the leap without a pause
    // at rest.
    const float air = Bump(t, 0.3f, 1.0f);
    Pose p = Mix(Relaxed(), Tucked(0.0f), air * 0.7f);
    Both(p, ThighR, glm::vec3(-40.0f * crouch - 40.0f * air, 0.0f, 6.0f));
    Both(p, ShinR, glm::vec3(60.0f * crouch + 50.0f * air, 0.0f, 0.0f));
    // Replaces the lift the blend took from Tucked. The hips dip to -0.1 at t = 0.225 and are back
    // at 0 by 0.45, so the clip itself adds no height to the hop.
    p.hips.y = -0.1f * crouch;
    return p;
}

Pose Fly(float t) {
    Pose p;
    p.turns[Hips] = {70.0f, 0.0f, 4.0f * Wave(t)};
    // The head turns back 45 of the hips' 70 degrees, so the figure looks ahead rather than down.
    p.turns[Head] = {-45.0f, 0.0f, 0.0f};
    Both(p, UpperArmR, {-150.0f, 0.0f, 25.0f});
    Both(p, ForearmR, {0.0f, 0.0f, 0.0f});
    Right(p, ThighR, {12.0f + 8.0f * Wave(t, 2.0f), 0.0f, 6.0f});
    Left(p, ThighR, {12.0f - 8.0f * Wave(t, 2.0f), 0.0f, 6.0f});
    Both(p, ShinR, {25.0f, 0.0f, 0.0f});
    return p;
}

Pose Pole(float t) {
    Pose p;
    Both(p, UpperArmR, {-10.0f, 0.0f, 125.0f});
    Both(p, ForearmR, {-10.0f, 0.0f, 15.0f});
    Right(p, ThighR, {-20.0f * Wave(t), 0.0f, 4.0f});
    Left(p, ThighR, {20.0f * Wave(t), 0.0f, 4.0f});
    Both(p, ShinR, {20.0f, 0.0f, 0.0f});
    p.turns[Head] = {-12.0f, 0.0f, 0.0f};
    return p;
}

Pose Knockback(float t) {
    // The bump spans the whole phase, so the clip ends in the pose it began with and is furthest
    // back at t = 0.5.
    const float hit = Bump(t, 0.0f, 1.0f);
    Pose p = Relaxed();
    p.turns[Spine] = {-22.0f * hit, 0.0f, 0.0f};
    p.turns[Head] = {-18.0f * hit, 0.0f, 0.0f};
    Both(p, UpperArmR, glm::vec3(-50.0f * hit, 0.0f, 30.0f * hit));
    Both(p, ThighR, glm::vec3(-15.0f * hit, 0.0f, 5.0f));
    p.hips = {0.0f, -0.03f * hit, -0.06f * hit};
    return p;
}

// The sumo stance: feet wide, knees bent, hands forward, a little bounce.
Pose Stance(float t) {
    Pose p;
    const float b = Wave(t, 2.0f);
    Both(p, ThighR, {-35.0f, -10.0f, 22.0f});
    Both(p, ShinR, {50.0f, 0.0f, -10.0f});
    // Thigh, shin and foot turns add up to x = 3, y = 0 and z = 0, which keeps the soles about
    // level while the knees are bent. Change one and the others must follow.
    Both(p, FootR, {-12.0f, 10.0f, -12.0f});
    Both(p, UpperArmR, {-45.0f, 0.0f, -5.0f});
    Both(p, ForearmR, {-45.0f, 0.0f, 0.0f});
    p.turns[Spine] = {12.0f + 1.5f * b, 0.0f, 0.0f};
    p.turns[Head] = {-8.0f, 0.0f, 0.0f};
    p.hips = {0.0f, -0.085f + 0.012f * b, 0.0f};
    return p;
}

// A blow: wind up, strike, come back to the stance. `strength` 0 a jab, 1 a two-handed slap,
// 2 a belly bump that throws the whole body forward.
Pose Blow(float t, int strength) {
    Pose p = Stance(t);
    const float wind = Bump(t, 0.0f, 0.45f);
    // The wind-up peaks at 0.225 and the strike at 0.525. From 0.75 on both are 0 and the pose is
    // the plain stance again.
    const float strike = Bump(t, 0.3f, 0.75f);
    if (strength == 0) {
        p.turns[Chest] = {0.0f, -20.0f * wind + 30.0f * strike, 0.0f};
        // The constants repeat Stance's arm angles because Right replaces them. The upper arm goes
        // from -45 to -20 at the wind-up and to -95 at the strike, while the forearm straightens
        // to 0.
        Right(p, UpperArmR,
              glm::vec3(-45.0f, 0.0f, -5.0f) + glm::vec3(25.0f * wind - 50.0f * strike, 0.0f, 25.0f * strike));
        Right(p, ForearmR, glm::vec3(-45.0f - 40.0f * wind + 45.0f * strike, 0.0f, 0.0f));
        p.hips.z = 0.06f * strike;
    } else if (strength == 1) {
        p.turns[Chest] = {-8.0f * wind + 10.0f * strike, 0.0f, 0.0f};
        Both(p, UpperArmR,
             glm::vec3(-45.0f - 60.0f * wind + 20.0f * strike, 0.0f, -5.0f + 40.0f * wind - 30.0f * strike));
        Both(p, ForearmR, glm::vec3(-45.0f + 20.0f * strike, 0.0f, 0.0f));
        p.hips.z = 0.1f * strike;
    } else {
        p.turns[Spine] = {12.0f - 30.0f * wind + 25.0f * strike, 0.0f, 0.0f};
        Both(p, UpperArmR, glm::vec3(-45.0f + 60.0f * strike, 0.0f, -5.0f + 45.0f * strike));
        // Added rather than assigned, so the stance's lowered hips and bounce stay. The other two
        // blows set z alone, which Stance leaves at 0.
        p.hips += glm::vec3(0.0f, 0.04f * strike, -0.08f * wind + 0.22f * strike);
        p.turns[Head] = {-8.0f - 10.0f * strike, 0.0f, 0.0f};
    }
    return p;
}

Pose Hit(float t, bool twist) {
    const float hit = Bump(t, 0.0f, 0.9f);
    Pose p = Stance(t);
    if (!twist) {
        p.turns[Spine] = {12.0f - 38.0f * hit, 0.0f, 0.0f};
        p.turns[Head] = {-8.0f - 25.0f * hit, 0.0f, 0.0f};
        Both(p, UpperArmR, glm::vec3(-45.0f + 20.0f * hit, 0.0f, -5.0f + 55.0f * hit));
        p.hips.z = -0.1f * hit;
    } else {
        p.turns[Chest] = {-10.0f * hit, 35.0f * hit, 10.0f * hit};
        p.turns[Head] = {-10.0f * hit, 30.0f * hit, 15.0f * hit};
        Right(p, UpperArmR, glm::vec3(-45.0f + 40.0f * hit, 0.0f, -5.0f + 50.0f * hit));
        p.hips.x = -0.05f * hit;
    }
    return p;
}

Pose KnockedOut(float t) {
    // Unlike a bump, the ramp stays at 1, so the final pose is reached at 0.6 and held. The hips
    // neither turn nor shift, so the clip does not lay the body down by itself.
    const float down = Ramp(t, 0.0f, 0.6f);
    Pose p = Mix(Relaxed(), Pose{}, 0.0f);
    Both(p, UpperArmR, glm::vec3(-20.0f * down, 0.0f, 75.0f * down));
    Both(p, ForearmR, glm::vec3(-25.0f * down, 0.0f, 0.0f));
    Both(p, ThighR, glm::vec3(-25.0f * down, 0.0f, 20.0f * down));
    Both(p, ShinR, glm::vec3(20.0f * down, 0.0f, 0.0f));
    p.turns[Head] = {-35.0f * down, 0.0f, 15.0f * down};
    p.turns[Spine] = {-15.0f * down, 0.0f, 0.0f};
    return p;
}

Pose Win(float t) {
    Pose p;
    const float s = Wave(t);
    Right(p, UpperArmR, {-20.0f, 0.0f, 140.0f + 20.0f * s});
    Left(p, UpperArmR, {-20.0f, 0.0f, 140.0f - 20.0f * s});
    Both(p, ForearmR, {0.0f, 0.0f, 20.0f});
    p.turns[Hips] = {0.0f, 12.0f * s, 6.0f * s};
    p.turns[Chest] = {0.0f, -8.0f * s, -5.0f * s};
    p.turns[Head] = {-10.0f, 0.0f, 8.0f * s};
    // Two hops per cycle; the legs straighten as the hips rise from -0.03 to 0.03.
    const float hop = std::abs(Wave(t, 1.0f));
    Both(p, ThighR, glm::vec3(-15.0f * (1.0f - hop), 0.0f, 8.0f));
    Both(p, ShinR, glm::vec3(25.0f * (1.0f - hop), 0.0f, 0.0f));
    p.hips.y = 0.06f * hop - 0.03f;
    return p;
}

Pose Lose(float t) {
    const float slump = Ramp(t, 0.0f, 0.7f);
    // The lines below replace the turns of every joint Stance moves except the feet, so the feet
    // are where this blend shows.
    Pose p = Mix(Stance(0.0f), Pose{}, slump);
    p.turns[Spine] = {28.0f * slump, 0.0f, 0.0f};
    p.turns[Head] = {30.0f * slump, 0.0f, 0.0f};
    Both(p, UpperArmR, glm::vec3(-15.0f * slump, 0.0f, -25.0f * slump));
    Both(p, ForearmR, glm::vec3(-10.0f * slump, 0.0f, 0.0f));
    Both(p, ThighR, glm::vec3(-30.0f * slump, 0.0f, 8.0f));
    Both(p, ShinR, glm::vec3(50.0f * slump, 0.0f, 0.0f));
    p.hips.y = -0.1f * slump;
    return p;
}

Pose Cheer(float t) {
    Pose p;
    const float pump = Bump(t, 0.0f, 1.0f);
    Both(p, UpperArmR, glm::vec3(-20.0f, 0.0f, 110.0f + 40.0f * pump));
    Both(p, ForearmR, glm::vec3(-30.0f * (1.0f - pump), 0.0f, 10.0f));
    Both(p, ThighR, glm::vec3(-12.0f * (1.0f - pump), 0.0f, 5.0f));
    Both(p, ShinR, glm::vec3(20.0f * (1.0f - pump), 0.0f, 0.0f));
    p.turns[Head] = {-12.0f * pump, 0.0f, 0.0f};
    p.hips.y = 0.05f * pump - 0.02f;
    return p;
}

Clip Sample(std::string name, float length, int keys, const std::function<Pose(float)>& pose) {
    Clip clip{std::move(name), {}};
    // Both ends are included, so there is one more pose than keys: Idle's 12 gives 13 poses, 0.2 s
    // apart. keys must be above 0, since it is the divisor.
    for (int k = 0; k <= keys; ++k) {
        const float u = float(k) / float(keys);
        clip.keys.push_back({u * length, pose(u)});
    }
    return clip;
}

}  // namespace

glm::quat Rotation(glm::vec3 t) {
    const glm::quat y = glm::angleAxis(glm::radians(t.y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat x = glm::angleAxis(glm::radians(t.x), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat z = glm::angleAxis(glm::radians(t.z), glm::vec3(0.0f, 0.0f, 1.0f));
    // Applied to a vector, the product rolls about z first, then pitches about x, then yaws about
    // y. Another order would give different poses for the same angles.
    return glm::normalize(y * x * z);
}

std::vector<Clip> Clips() {
    // KnockedOut and Lose end in a different pose from their first one; the others come back to
    // where they began.
    std::vector<Clip> clips;
    clips.push_back(Sample("Idle", 2.4f, 12, Idle));
    clips.push_back(Sample("Walk", 0.9f, 16, Walk));
    clips.push_back(Sample("Run", 0.6f, 12, Run));
    clips.push_back(Sample("Jump", 0.8f, 8, Tucked));
    clips.push_back(Sample("Fall", 0.7f, 10, Fall));
    clips.push_back(Sample("Hop", 0.6f, 12, Hop));
    clips.push_back(Sample("Fly", 0.8f, 10, Fly));
    clips.push_back(Sample("Pole", 1.0f, 10, Pole));
    clips.push_back(Sample("Knockback", 0.8f, 12, Knockback));
    clips.push_back(Sample("Stance", 1.2f, 12, Stance));
    clips.push_back(Sample("BlowLight", 1.0f, 20, [](float t) { return Blow(t, 0); }));
    clips.push_back(Sample("BlowMedium", 1.0f, 20, [](float t) { return Blow(t, 1); }));
    clips.push_back(Sample("BlowHeavy", 1.0f, 20, [](float t) { return Blow(t, 2); }));
    clips.push_back(Sample("Hit1", 0.8f, 12, [](float t) { return Hit(t, false); }));
    clips.push_back(Sample("Hit2", 0.8f, 12, [](float t) { return Hit(t, true); }));
    clips.push_back(Sample("KnockedOut", 1.0f, 10, KnockedOut));
    clips.push_back(Sample("Win", 0.8f, 12, Win));
    clips.push_back(Sample("Lose", 1.4f, 12, Lose));
    clips.push_back(Sample("Cheer", 0.7f, 10, Cheer));
    return clips;
}

}  // namespace characters
