// The runner workload written without the engine: one plain loop over plain arrays doing the same
// work (the 50 drifters, the lane path, the overlap tests against every live item, the shrinking
// pickups, the timer and the stepped sequence). It is the floor the engine's frame is held to, and
// prints the same JSON line with the same counts.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// Plays a fixed 60 s run: the runner's position follows from the frame number alone, and each
// frame passes it to the pickup and obstacle tests, then advances the drifters, the two clocks and
// the shrinking pickups. There is no random input, so the counts can be compared with fixed
// numbers, and a mismatch gives exit status 1. The lane formulas, item positions and drifter sums
// are the same as in bench/runner_workload.cpp; a change to one has to be made in both or the two
// times no longer compare.
constexpr int kFrames = 3600;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kRunnerRadius = 0.5f;
constexpr float kPickupRadius = 0.5f;
constexpr float kObstacleHalf = 0.5f;
constexpr float kShrinkSeconds = 0.25f;

// Lanes 0, 1 and 2 lie at x = -2, 0 and 2.
float LaneX(int lane) { return 2.0f * static_cast<float>(lane - 1); }
// Integer division makes the lanes for k = 0 to 5 come out as 0, 1, 2, 1, 0, 0.
int LaneOfSegment(int k) { return (k * k + k / 2) % 3; }

// A segment lasts 2 s, and its first 0.3 s ease the runner over from the previous lane. At t =
// 2.15, k = 1 and u = s = 0.5, so x is halfway from -2 to 0, which is -1. Segment 0 has no
// predecessor and uses its own lane, so the run starts without a sideways move.
float RunnerX(double t) {
    const int k = static_cast<int>(std::floor(t / 2.0));
    const int previous = k == 0 ? LaneOfSegment(0) : LaneOfSegment(k - 1);
    const double u = std::clamp((t - 2.0 * k) / 0.3, 0.0, 1.0);
    const double s = u * u * (3.0 - 2.0 * u);
    const double from = LaneX(previous), to = LaneX(LaneOfSegment(k));
    return static_cast<float>(from + (to - from) * s);
}

struct Vec3 {
    float x, y, z;
};

struct Pickup {
    Vec3 at;
    float scale = 1.0f;
    float shrinkElapsed = 0.0f;
    bool detecting = true;
    bool shrinking = false;
    bool alive = true;
};

struct Obstacle {
    Vec3 at;
    bool touching = false;
};

struct Drifter {
    float rate;
    float phase = 0.0f;
    float acc = 0.0f;
};

// Compares squares to avoid a root; spheres that just touch do not overlap.
bool SphereOverlap(const Vec3& a, const Vec3& b, float reach) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < reach * reach;
}

// Sphere against an axis-aligned box: the distance from the centre to the box's nearest point.
bool SphereBoxOverlap(const Vec3& centre, float radius, const Vec3& box, float half) {
    // Distance past the box's face on one axis, 0 when the centre is within it: 0.8 off with half
    // 0.5 gives 0.3.
    auto gap = [half](float c, float b) { return std::max(std::fabs(c - b) - half, 0.0f); };
    const float dx = gap(centre.x, box.x), dy = gap(centre.y, box.y), dz = gap(centre.z, box.z);
    return dx * dx + dy * dy + dz * dz < radius * radius;
}

}  // namespace

int main() {
    std::array<Pickup, 100> pickups{};
    for (int i = 0; i < 100; ++i) {
        // Segment k covers z from 20k to 20k + 20, and the lane change is over by 20k + 3. Its
        // four pickups stand at 20k + 6 to 20k + 18, so the runner is settled in its lane when it
        // meets them. For i = 5, k = 2 and slot = 1 give z = 50.
        const int k = 1 + i / 4, slot = i % 4;
        pickups[static_cast<std::size_t>(i)].at = {LaneX((i * 7 + i / 5) % 3), 1.0f,
                                                   static_cast<float>(20 * k + 6 + 4 * slot)};
    }
    std::array<Obstacle, 20> obstacles{};
    for (int j = 0; j < 20; ++j)
        obstacles[static_cast<std::size_t>(j)].at = {LaneX((j * 2 + 1 + j / 3) % 3), 1.0f,
                                                     static_cast<float>(20 * (2 + j) + 12)};
    std::array<Drifter, 50> drifters{};
    for (int k = 0; k < 50; ++k) drifters[static_cast<std::size_t>(k)].rate = 0.5f + 0.01f * static_cast<float>(k);

    int pickupCount = 0, obstacleHits = 0, timerTicks = 0, sequenceSteps = 0;
    // Up to t = 60 this gives 59 ticks, at 1.5 to 59.5 s, and 120 steps, at 0.25 to 59.75 s.
    double nextTick = 1.5, nextStep = 0.25;
    const float dt = static_cast<float>(kFrameSeconds);

    const auto start = std::chrono::steady_clock::now();
    for (int f = 1; f <= kFrames; ++f) {
        const double t = f * kFrameSeconds;
        const Vec3 runner{RunnerX(t), 1.0f, static_cast<float>(10.0 * t)};
        for (Pickup& p : pickups) {
            // An overlap lasts about 12 frames; clearing detecting counts the pickup once.
            if (!p.detecting || !SphereOverlap(runner, p.at, kRunnerRadius + kPickupRadius)) continue;
            p.detecting = false;
            p.shrinking = true;
            ++pickupCount;
        }
        for (Obstacle& o : obstacles) {
            const bool touching = SphereBoxOverlap(runner, kRunnerRadius, o.at, kObstacleHalf);
            // Counts the frame where contact begins, not those where it goes on.
            if (touching && !o.touching) ++obstacleHits;
            o.touching = touching;
        }
        for (Drifter& d : drifters) {
            d.phase += dt * d.rate;
            d.acc = d.acc * 0.99f + std::sin(d.phase) * std::cos(d.phase / 2.0f) +
                    std::sqrt(std::fabs(d.acc) + 1.0f) * 0.01f;
        }
        // The slack keeps rounding in t from delaying a tick that is due exactly on a frame, such
        // as frame 90 at 1.5 s.
        if (t + 1e-9 >= nextTick) {
            ++timerTicks;
            nextTick += 1.0;
        }
        if (t + 1e-9 >= nextStep) {
            ++sequenceSteps;
            nextStep += 0.5;
        }
        // Runs after the overlap tests, so a pickup starts to shrink in the frame that takes it.
        // Halfway through, u = 0.5 and the scale is 0.75.
        for (Pickup& p : pickups) {
            if (!p.shrinking) continue;
            p.shrinkElapsed += dt;
            const float u = std::min(p.shrinkElapsed / kShrinkSeconds, 1.0f);
            p.scale = 1.0f - u * u;  // in-quad from 1 to 0
            if (u >= 1.0f) {
                p.shrinking = false;
                p.alive = false;
            }
        }
    }
    // Read before the summing and printing, which stay out of the measured time.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Reading the drifters' sums keeps the compiler from dropping their work.
    float sum = 0.0f;
    for (const Drifter& d : drifters) sum += d.acc;
    volatile float sink = sum;
    (void)sink;

    std::printf(
        "{\"frames\":%d,\"seconds\":%.6f,\"frames_per_second\":%.0f,\"pickups\":%d,\"obstacle_hits\":%d,"
        "\"timer_ticks\":%d,\"sequence_steps\":%d}\n",
        kFrames, seconds, kFrames / seconds, pickupCount, obstacleHits, timerTicks, sequenceSteps);
    const bool exact = pickupCount == 36 && obstacleHits == 6 && timerTicks == 59 && sequenceSteps == 120;
    return exact ? 0 : 1;
}
