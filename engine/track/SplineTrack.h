#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A level's centre line: a curve through control points given in world space (the track
// object's own transform does not move it), parametrised by distance along the curve.
// Levels run along +z; x and y may wander. Two points make a straight track, which costs one
// interpolation per lookup.
class SplineTrack : public Component {
public:
    enum class Interpolation : std::uint8_t {
        Linear,      // straight segments between the points
        CatmullRom,  // a smooth curve through the points (centripetal, so no loops or cusps)
    };

    struct Sample {
        glm::vec3 position{0.0f};
        glm::vec3 tangent{0.0f, 0.0f, 1.0f};  // unit direction of increasing distance
    };

    // Replaces the centre line. Needs at least two distinct finite points (repeated neighbours
    // are merged); otherwise logs one error, keeps the previous line and returns false.
    bool SetPoints(std::vector<glm::vec3> points, Interpolation interpolation = Interpolation::CatmullRom);

    const std::vector<glm::vec3>& points() const { return points_; }
    Interpolation interpolation() const { return interpolation_; }
    float length() const { return length_; }
    bool empty() const { return spans_.empty(); }
    // Grows on every accepted SetPoints, so followers notice a new line.
    std::uint64_t revision() const { return revision_; }

    // The point `distance` metres from the start, clamped to [0, length]. An empty track
    // answers the origin facing +z.
    Sample EvaluateAtDistance(float distance) const;
    // Distance along the track of the centre-line point nearest to `worldPosition`.
    float ProjectDistance(const glm::vec3& worldPosition) const;

private:
    // One curve segment between two control points: p(s) = ((a s + b) s + c) s + d, s in [0, 1].
    struct Segment {
        glm::vec3 a{0.0f}, b{0.0f}, c{0.0f}, d{0.0f};
        glm::vec3 At(float s) const { return ((a * s + b) * s + c) * s + d; }
        glm::vec3 DerivativeAt(float s) const { return (3.0f * a * s + 2.0f * b) * s + c; }
        bool straight = false;  // a and b vanish: one span covers it exactly
    };
    // A piece of the distance table: the curve from s0 to s1 of one segment, approximated by its
    // chord for length and projection.
    struct Span {
        float start = 0.0f;  // distance at s0
        float length = 0.0f;
        std::uint32_t segment = 0;
        float s0 = 0.0f, s1 = 1.0f;
        glm::vec3 from{0.0f}, to{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit chord
    };

    void Rebuild();
    void BuildSegments();
    void BuildSpans();
    const Span& SpanAt(float distance) const;

    std::vector<glm::vec3> points_;
    Interpolation interpolation_ = Interpolation::CatmullRom;
    std::vector<Segment> segments_;
    std::vector<Span> spans_;
    float length_ = 0.0f;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
