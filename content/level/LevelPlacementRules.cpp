/*
 * Checks where the items of a level lie and throws at the first one out of place. CheckPlacement
 * walks the list once: each item is tested along the track and across it, and a pickup must also
 * be visible in a show window, lie on the spinner it names, if it names one, and not repeat an
 * earlier pickup. The checks look up other items by index or by scanning the list, so they need
 * the complete level.
 */
#include "content/level/LevelPlacementRules.h"

#include <cmath>

#include "content/level/LevelFileError.h"
#include "content/level/LevelGeometry.h"
#include "content/level/LevelRules.h"
#include "content/level/TrackItemTypes.h"

namespace {
using T = TrackItemType;
// Widens the limits on position below, so an item placed exactly on a limit is not refused through
// float rounding.
constexpr float kSlack = 1e-4f;

std::string Place(const LevelDescription& level, std::size_t i) {
    return ItemPlace(level.file, i, level.items[i].type);
}

std::string Span(float from, float to) { return NumberText(from) + " to " + NumberText(to); }

// The types left out are held to a limit by their centre in CheckAcrossTrack, the others by their
// outer edges.
bool HasFootprint(T type) {
    return type != T::burger && type != T::cucumber && type != T::walker && type != T::flyEnemy;
}

// Comparing each item with the one before it is enough to order the whole list: near edges at 10,
// 12 and 11 fail at the third item.
void CheckAlongTrack(const LevelDescription& level, std::size_t i) {
    const auto& item = level.items[i];
    // Listed in the order the runner meets them: by the near edge of their footprint.
    if (i > 0 && item.nearEdgeZ() < level.items[i - 1].nearEdgeZ() - kSlack)
        FailField(Place(level, i), "z",
                  "puts the item's near edge at z " + NumberText(item.nearEdgeZ()) + ", before that of item " +
                      std::to_string(i - 1) + " at z " + NumberText(level.items[i - 1].nearEdgeZ()) +
                      ": items are listed in the order the runner meets them");
    if (item.nearEdgeZ() < -kSlack || item.farEdgeZ() > level.trackLength + kSlack)
        FailField(Place(level, i), "z",
                  "puts the item outside the track (z " + Span(0, level.trackLength) + "): it spans z " +
                      Span(item.nearEdgeZ(), item.farEdgeZ()));
    // These two may reach beyond the finish line, but the check above still keeps them within the
    // track.
    const bool mayPassFinish = item.type == T::failZone || item.type == T::showWindow;
    if (level.kind() == LevelKind::normal && !mayPassFinish && item.farEdgeZ() > level.finishZ + kSlack)
        FailField(Place(level, i), "z",
                  "puts the item past the finish line at z " + NumberText(level.finishZ) + ": it reaches z " +
                      NumberText(item.farEdgeZ()));
    if (item.type != T::walker) return;
    // Only a normal level has a finish line; in other levels the walk may go on to the end of the
    // track.
    const float end = level.kind() == LevelKind::normal ? level.finishZ : level.trackLength;
    if (item.walker.endZ > end + kSlack)
        FailField(Place(level, i), "endZ",
                  "puts the walking character's track past z " + NumberText(end) + ", the end of the run");
}

void CheckAcrossTrack(const LevelDescription& level, std::size_t i) {
    const auto& item = level.items[i];
    const float halfGround = level.groundWidth * 0.5f;
    // A cucumber wall is left out here and falls through to the edge test at the end, so its sides
    // have to fit on the ground.
    if (IsPickup(item.type) && item.type != T::cucumberWall &&
        std::fabs(item.position.x) > LevelRules::steeringLimit + kSlack)
        FailField(Place(level, i), "x",
                  "must be from -1.9 to 1.9 (the runner's steering range), not " + NumberText(item.position.x));
    if (item.type == T::walker || item.type == T::flyEnemy) {
        if (std::fabs(item.position.x) > halfGround + kSlack)
            FailField(Place(level, i), "x", "puts the item off the ground (x " + Span(-halfGround, halfGround) + ")");
        if (item.type == T::walker && std::fabs(item.walker.endX) > halfGround + kSlack)
            FailField(Place(level, i), "endX", "puts the walking character's track off the ground");
    }
    // Trigger volumes may reach past the ground's sides.
    if (!HasFootprint(item.type) || item.type == T::failZone || item.type == T::showWindow) return;
    const float left = item.position.x - item.size.x * 0.5f;
    const float right = item.position.x + item.size.x * 0.5f;
    // An item wider than the ground fits at no x, so its width is blamed; otherwise x is. On
    // ground 6 wide, an item of width 2 at x 2.5 spans 1.5 to 3.5, passes the side at 3 and gets
    // the message for x.
    if (left < -halfGround - kSlack || right > halfGround + kSlack)
        FailField(Place(level, i), item.size.x > level.groundWidth ? "width" : "x",
                  "puts the item off the track: it spans x " + Span(left, right) + ", the ground x " +
                      Span(-halfGround, halfGround));
}

// Only the pickup's position counts, not its size, and a single window has to hold it in x, y and
// z together. A window reaches upwards from its y: at y 0 with height 3 it shows pickups from 0 to
// 3.
void CheckShown(const LevelDescription& level, std::size_t i) {
    const auto& pickup = level.items[i];
    for (const auto& window : level.items) {
        if (window.type != T::showWindow) continue;
        const bool inHeight = pickup.position.y >= window.position.y - kSlack &&
                              pickup.position.y <= window.position.y + window.size.y + kSlack;
        if (inHeight && FootprintContains(window, pickup.position.x, pickup.position.z)) return;
    }
    FailField(Place(level, i), "z", "puts the pickup in no show window, so its model would never show");
}

void CheckPlatform(const LevelDescription& level, std::size_t i) {
    const auto& pickup = level.items[i];
    if (!pickup.pickup.changeParent) return;
    // The cast turns a negative index into a huge one, which the bounds test below refuses.
    const auto target = static_cast<std::size_t>(pickup.pickup.rotatingPlatform);
    // The bounds test must stay first, as the second half reads the item at that index.
    if (target >= level.items.size() || level.items[target].type != T::spinner)
        FailField(Place(level, i), "rotatingPlatform",
                  "must be the index of a spinner item; " +
                      (target >= level.items.size() ? "the level has " + std::to_string(level.items.size()) + " items"
                                                    : "item " + std::to_string(target) + " is a " +
                                                          std::string(LabelOf(level.items[target].type))));
    const auto& spinner = level.items[target];
    // The platform is taken as a disc whose diameter is the spinner's x size, and height is
    // ignored. Offsets of 3 and 4 give a distance of 5, which a spinner of size 10 just accepts.
    const float distance = std::hypot(pickup.position.x - spinner.position.x, pickup.position.z - spinner.position.z);
    if (distance > spinner.size.x * 0.5f + kSlack)
        FailField(Place(level, i), "rotatingPlatform",
                  "names the spinner item " + std::to_string(target) + ", but the pickup lies " + NumberText(distance) +
                      " m from its centre, off the platform");
}

// Only earlier items are compared, so each pair is seen once and the later item is reported.
// Positions must match exactly, without slack, and pickups of different types may share a place.
void CheckNotDuplicated(const LevelDescription& level, std::size_t i) {
    const auto& item = level.items[i];
    for (std::size_t j = 0; j < i; ++j) {
        const auto& other = level.items[j];
        if (other.type == item.type && other.position == item.position)
            FailField(Place(level, i), "z", "puts the item on the same place as item " + std::to_string(j));
    }
}
}  // namespace

void CheckPlacement(const LevelDescription& level) {
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        CheckAlongTrack(level, i);
        CheckAcrossTrack(level, i);
        if (IsPickup(level.items[i].type)) {
            CheckShown(level, i);
            CheckPlatform(level, i);
            CheckNotDuplicated(level, i);
        }
    }
}
