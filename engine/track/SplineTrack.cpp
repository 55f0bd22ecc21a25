/*
 * Turns control points into a line that can be sampled by distance travelled. SetPoints checks and
 * merges the points, then Rebuild derives cubic segments from them and, from the segments, a table
 * of chords with running start distances. EvaluateAtDistance searches that table to turn a
 * distance into a position and tangent, while ProjectDistance scans it to turn a position into a
 * distance, so both measure on the same scale. The revision rises with each rebuild, which lets a
 * holder of an old distance notice the change.
 */
#include "engine/track/SplineTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Neighbouring points closer than this are one point: a zero-length segment has no direction.
constexpr float kMergeDistance = 1e-5f;
// Chords per curved segment in the distance table; enough that the chord sum is within a
// fraction of a millimetre of the arc length on level-sized bends.
constexpr int kSpansPerCurvedSegment = 32;

bool IsFinite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool IsStraight(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Without its cubic and square terms a segment is a line run at even speed. The limit grows
    // with the segment's length, so rounding on a long one is not taken for a bend.
    return glm::length(a) + glm::length(b) <= 1e-6f * std::max(glm::length(c), 1.0f);
}

std::vector<glm::vec3> MergeNeighbours(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec3> out;
    out.reserve(points.size());
    // Each point is compared with the last one kept, not with its predecessor, so a run of tiny
    // steps still yields a point once it has moved far enough. Equal points that are not
    // neighbours both stay.
    for (const glm::vec3& p : points)
        if (out.empty() || glm::distance(out.back(), p) > kMergeDistance) out.push_back(p);
    return out;
}
}  // namespace

bool SplineTrack::SetPoints(std::vector<glm::vec3> points, Interpolation interpolation) {
    const std::string owner = gameObject().name;
    if (!std::all_of(points.begin(), points.end(), IsFinite)) {
        Log::Error("SplineTrack on '" + owner + "': a control point is not a finite number; the track is unchanged");
        return false;
    }
    std::vector<glm::vec3> merged = MergeNeighbours(points);
    // Counted after merging: three copies of one point are refused, and the message then says it
    // got 3. Members are assigned only after both checks, so a refusal leaves the old line in use.
    if (merged.size() < 2) {
        Log::Error("SplineTrack on '" + owner + "' needs at least two distinct points (got " +
                   std::to_string(points.size()) + "); the track is unchanged");
        return false;
    }
    points_ = std::move(merged);
    interpolation_ = interpolation;
    Rebuild();
    return true;
}

void SplineTrack::Rebuild() {
    // The spans are sampled from the segments, so the segments must be built first.
    BuildSegments();
    BuildSpans();
    ++revision_;
}

void SplineTrack::BuildSegments() {
    segments_.clear();
    const std::size_t n = points_.size();
    // Needs at least one point, or the unsigned subtraction wraps; SetPoints lets through no fewer
    // than two.
    segments_.reserve(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3& p1 = points_[i];
        const glm::vec3& p2 = points_[i + 1];
        Segment seg;
        if (interpolation_ == Interpolation::Linear) {
            seg.c = p2 - p1;
            seg.d = p1;
            seg.straight = true;
            segments_.push_back(seg);
            continue;
        }
        // The ends get mirrored neighbours, so a two-point track is exactly straight.
        const glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
        const glm::vec3 p3 = i + 2 < n ? points_[i + 2] : 2.0f * p2 - p1;
        // Centripetal knot spacing (square root of the chord), written as a Hermite segment.
        const float d01 = std::sqrt(glm::distance(p0, p1));
        const float d12 = std::sqrt(glm::distance(p1, p2));
        const float d23 = std::sqrt(glm::distance(p2, p3));
        // The divisors stay above zero because merging keeps neighbours apart and a mirrored end
        // lies as far off as the real neighbour. The last factor, d12, rescales the tangent from
        // knot spacing to the segment's own 0 to 1 parameter.
        const glm::vec3 m1 = ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12) * d12;
        const glm::vec3 m2 = ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23) * d12;
        seg.a = 2.0f * p1 - 2.0f * p2 + m1 + m2;
        seg.b = -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2;
        seg.c = m1;
        seg.d = p1;
        seg.straight = IsStraight(seg.a, seg.b, seg.c);
        segments_.push_back(seg);
    }
}

void SplineTrack::BuildSpans() {
    spans_.clear();
    float distance = 0.0f;
    for (std::uint32_t i = 0; i < segments_.size(); ++i) {
        const Segment& seg = segments_[i];
        // One chord measures a straight segment exactly; a curved one is cut into equal steps of
        // the parameter, not of length. Piece 8 of 32 covers 0.25 to 0.28125.
        const int pieces = seg.straight ? 1 : kSpansPerCurvedSegment;
        glm::vec3 from = seg.At(0.0f);
        for (int k = 0; k < pieces; ++k) {
            Span span;
            span.segment = i;
            span.s0 = static_cast<float>(k) / static_cast<float>(pieces);
            span.s1 = static_cast<float>(k + 1) / static_cast<float>(pieces);
            span.from = from;
            span.to = k + 1 == pieces ? seg.At(1.0f) : seg.At(span.s1);
            // Starts never decrease from span to span, which the binary search in SpanAt relies
            // on.
            span.start = distance;
            span.length = glm::distance(span.from, span.to);
            if (span.length > 0.0f) span.direction = (span.to - span.from) / span.length;
            distance += span.length;
            from = span.to;
            spans_.push_back(span);
        }
    }
    length_ = distance;
}

const SplineTrack::Span& SplineTrack::SpanAt(float distance) const {
    // The last span whose start is at or before `distance`.
    auto it =
        std::upper_bound(spans_.begin(), spans_.end(), distance, [](float d, const Span& s) { return d < s.start; });
    // With starts 0, 5 and 9, a distance of 5 finds the span at 9 and steps back to the one at 5.
    // The table must not be empty; EvaluateAtDistance checks that first.
    return it == spans_.begin() ? spans_.front() : *(it - 1);
}

SplineTrack::Sample SplineTrack::EvaluateAtDistance(float distance) const {
    Sample sample;
    if (spans_.empty()) return sample;
    // On a 12 m track 15 becomes 12 and -1 becomes 0; NaN and both infinities also become 0.
    const float d = std::clamp(std::isfinite(distance) ? distance : 0.0f, 0.0f, length_);
    const Span& span = SpanAt(d);
    const Segment& seg = segments_[span.segment];
    if (seg.straight) {
        // Step from the span's start by the distance itself: whole metres stay whole.
        sample.position = span.from + span.direction * (d - span.start);
        sample.tangent = span.direction;
        return sample;
    }
    const float f = span.length > 0.0f ? std::clamp((d - span.start) / span.length, 0.0f, 1.0f) : 0.0f;
    // Within a chord the parameter is taken to grow evenly with distance: halfway along the piece
    // from 0.25 to 0.28125 it is 0.265625. The position then comes from the curve itself, not from
    // the chord.
    const float s = span.s0 + (span.s1 - span.s0) * f;
    sample.position = seg.At(s);
    const glm::vec3 tangent = seg.DerivativeAt(s);
    // Normalizing a vanishing derivative would give NaN, so the chord's direction stands in.
    sample.tangent = glm::length(tangent) > 1e-9f ? glm::normalize(tangent) : span.direction;
    return sample;
}

float SplineTrack::ProjectDistance(const glm::vec3& worldPosition) const {
    float best = 0.0f;
    float bestSquared = std::numeric_limits<float>::infinity();
    for (const Span& span : spans_) {
        const glm::vec3 chord = span.to - span.from;
        const float chordSquared = glm::dot(chord, chord);
        // Clamping keeps the nearest point on the chord. For a chord from z = 0 to z = 10 that
        // starts at distance 20, a position at x = 3, z = 4 gives f = 0.4, a squared gap of 9 and
        // the distance 24.
        const float f = chordSquared > 0.0f
                            ? std::clamp(glm::dot(worldPosition - span.from, chord) / chordSquared, 0.0f, 1.0f)
                            : 0.0f;
        const glm::vec3 offset = worldPosition - (span.from + chord * f);
        const float squared = glm::dot(offset, offset);
        // The strict comparison lets the earliest span win a tie. With no spans, or a NaN
        // position, nothing is ever closer and the result stays 0.
        if (squared < bestSquared) {
            bestSquared = squared;
            best = span.start + span.length * f;
        }
    }
    return best;
}

}  // namespace engine
