/*
 * Checks that the jumps, bounce chains and poles of a level can be played through, and throws a
 * LevelFileError at the first fault. CheckJumps takes each opening behind a jump pad and tests the
 * pad's width, then the opening itself, then where the shortest and longest jumps land. Bounce
 * chains and poles follow, each checked in one pass that remembers the index of the start still
 * open. Those passes rely on the items being in the order the runner meets them. Nothing is
 * changed in the level, so a normal return means that every check passed.
 */
#include "content/level/LevelJumpRules.h"

#include <algorithm>

#include "content/level/JumpReach.h"
#include "content/level/LevelFileError.h"
#include "content/level/LevelGeometry.h"
#include "content/level/LevelRules.h"
#include "content/level/RunnerPhysics.h"
#include "content/level/TrackItemTypes.h"

namespace {

// No item: the index of an open chain or pole before one starts.
constexpr std::size_t kNoItem = static_cast<std::size_t>(-1);
using T = TrackItemType;
// Tolerance in metres for edges that should coincide but come from different float sums, such as a
// centre plus half a size against a pad's far edge plus its gap.
constexpr float kSlack = 1e-4f;

std::string Place(const LevelDescription& level, std::size_t i) {
    return ItemPlace(level.file, i, level.items[i].type);
}

std::string Span(float from, float to) { return NumberText(from) + " to " + NumberText(to); }

std::string SpanX(const TrackItem& item) {
    return Span(item.position.x - item.size.x * 0.5f, item.position.x + item.size.x * 0.5f);
}

// The limits in the message are literal text and do not follow a change to the steering range.
void RequireSpansSteering(const LevelDescription& level, std::size_t i, std::string_view why) {
    if (SpansSteeringRange(level.items[i])) return;
    FailField(Place(level, i), "width",
              "lets the runner walk past the item (it spans x " + SpanX(level.items[i]) +
                  ", the steering range is -1.9 to 1.9): " + std::string(why));
}

// One zone has to cover the whole opening; two that cover half each do not count. With a ground
// width of 6 it must reach from x -3 to 3, and a base at -2 with height 1.5 puts its top at -0.5,
// which is low enough.
bool CatchesFall(const LevelDescription& level, const TrackItem& zone, const GroundOpening& opening) {
    const float halfGround = level.groundWidth * 0.5f;
    return zone.type == T::failZone && zone.nearEdgeZ() <= opening.startZ + kSlack &&
           zone.farEdgeZ() >= opening.endZ - kSlack && zone.position.x - zone.size.x * 0.5f <= -halfGround + kSlack &&
           zone.position.x + zone.size.x * 0.5f >= halfGround - kSlack && zone.position.y + zone.size.y <= kSlack;
}

bool MayLieInOpening(const TrackItem& item) {
    if (item.type == T::failZone || item.type == T::showWindow) return true;
    return IsPickup(item.type) && item.position.y >= LevelRules::minAirborneHeight - kSlack;
}

// Where the ground a jump may land on stops: the finish line in a normal level, otherwise the near
// edge of the first launch zone, or the track length when there is none.
float RunEndZ(const LevelDescription& level) {
    if (level.kind() == LevelKind::normal) return level.finishZ;
    for (const auto& item : level.items)
        if (item.type == T::launchZone) return item.nearEdgeZ();
    return level.trackLength;
}

void CheckOpening(const LevelDescription& level, const GroundOpening& opening) {
    const std::string padPlace = Place(level, opening.padIndex);
    const std::string span = "z " + Span(opening.startZ, opening.endZ);
    if (opening.endZ > RunEndZ(level) - kSlack)
        FailField(padPlace, "gapLength",
                  "opens the ground up to z " + NumberText(opening.endZ) + ", with no ground to land on before z " +
                      NumberText(RunEndZ(level)) +
                      (level.kind() == LevelKind::normal ? " (the finish line)" : " (the launch zone)"));
    bool caught = false;
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        const auto& item = level.items[i];
        // Tested before the skip below, since a fail zone may lie in an opening and would be
        // passed over there. The zone can stand anywhere in the list, so the answer is known only
        // after the loop.
        caught = caught || CatchesFall(level, item, opening);
        if (i == opening.padIndex || MayLieInOpening(item) || !OverlapsZ(item, opening.startZ, opening.endZ)) continue;
        FailField(Place(level, i), "z",
                  "puts the item inside the opening after item " + std::to_string(opening.padIndex) + " (jump pad), " +
                      span + ", where there is no ground");
    }
    if (!caught)
        FailField(padPlace, "gapLength",
                  "opens the ground at " + span +
                      " with no fail zone below it: every jump needs a fail zone whose "
                      "z extent covers the opening, whose x extent covers the ground and whose top is at or below 0");
}

// Items a jump must not carry the runner over: everything it meets on the track but plain
// pickups (floating ones are there to be caught in the air) and the volumes it never sees.
bool StopsAJump(TrackItemType type) {
    // Written as a list of exceptions, so a cucumberWall counts as a stop, and so does any type
    // added later until it is named here.
    return type != T::burger && type != T::cucumber && type != T::showWindow && type != T::failZone;
}

// Where the runner first meets the item; a walking character may come towards the pad.
float MeetingZ(const TrackItem& item) {
    if (item.type != T::walker) return item.nearEdgeZ();
    // A walker goes back and forth between two z values, so the nearer one counts: from 40 to 34
    // with length 1 it is met at 33.5.
    return std::min(item.position.z, item.walker.endZ) - item.size.z * 0.5f;
}

// Every jump off the pad clears its opening and comes down before whatever comes next.
void CheckReach(const LevelDescription& level, const GroundOpening& opening) {
    const TrackItem& pad = level.items[opening.padIndex];
    const JumpReach reach = BigJumpReach();
    const float margin = LevelRules::jumpLandingMargin;
    // The earliest touch is one radius before the near edge. If that edge is at 20, the radius
    // 0.5, the shortest reach 10 and the margin 1, the runner lands at 29.5 and the opening must
    // end by 28.5.
    const float shortest = pad.nearEdgeZ() - RunnerPhysics::radius + reach.shortest;
    if (opening.endZ > shortest - margin + kSlack)
        FailField(Place(level, opening.padIndex), "gapLength",
                  "opens the ground up to z " + NumberText(opening.endZ) +
                      ", but the shortest jump off the pad comes down at z " + NumberText(shortest) +
                      ": the opening must end " + NumberText(margin) + " m before that");
    // No radius is taken off here, which gives the farthest landing, so both bounds lean to the
    // strict side.
    const float longest = pad.nearEdgeZ() + reach.longest;
    const std::string why = "the longest jump off item " + std::to_string(opening.padIndex) +
                            " (jump pad) comes down at z " + NumberText(longest) + ", and the runner must land " +
                            NumberText(margin) + " m before ";
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        const TrackItem& item = level.items[i];
        // Items met at or before the pad's far edge are left out. A later jump pad is not, so a
        // jump has to land before the next pad.
        if (i == opening.padIndex || !StopsAJump(item.type) || MeetingZ(item) <= pad.farEdgeZ()) continue;
        if (MeetingZ(item) < longest + margin - kSlack)
            FailField(
                Place(level, i), "z",
                "lets a jump carry the runner over the item: " + why + "it (z " + NumberText(MeetingZ(item)) + ")");
    }
    if (RunEndZ(level) < longest + margin - kSlack)
        FailField(Place(level, opening.padIndex), "z",
                  "lets a jump carry the runner past the end of the run: " + why + "z " + NumberText(RunEndZ(level)));
}

void CheckBounceChains(const LevelDescription& level) {
    std::size_t openChain = kNoItem;  // the first pad of the chain under way
    std::size_t lastPad = 0;
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        const auto& item = level.items[i];
        if (item.type != T::bouncePad) continue;
        RequireSpansSteering(level, i, "steering is locked along a bounce chain");
        if (item.jump.isStart && openChain != kNoItem)
            FailField(
                Place(level, i), "isStart",
                "starts a chain while the chain from item " + std::to_string(openChain) + " has no \"isEnd\" pad yet");
        if (!item.jump.isStart && openChain == kNoItem)
            FailField(Place(level, i), "isStart", "must be set: this pad is the first of a bounce chain");
        // The start is handled before the end, so a single pad with both flags opens and closes
        // its own chain.
        if (item.jump.isStart) openChain = i;
        if (item.jump.isEnd) openChain = kNoItem;
        lastPad = i;
    }
    // The last pad seen is blamed, not the first, because that is where the missing flag belongs.
    if (openChain != kNoItem)
        FailField(Place(level, lastPad), "isEnd",
                  "must be set: this pad ends the chain from item " + std::to_string(openChain) +
                      ", and a chain without an end pad never hands control back");
}

void CheckPoles(const LevelDescription& level) {
    std::size_t openPole = kNoItem;
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        const auto& item = level.items[i];
        // Small jumps neither open nor close a pole and may stand between the two boxes.
        if (item.type != T::actionBox || item.action.mode == ActionMethod::smalljump) continue;
        if (item.action.mode == ActionMethod::pole) {
            if (openPole != kNoItem)
                FailField(Place(level, i), "mode",
                          "starts a pole while the pole from item " + std::to_string(openPole) +
                              " has no \"ExitPole\" action box yet");
            openPole = i;
            continue;
        }
        if (openPole == kNoItem)
            FailField(Place(level, i), "mode", "is \"ExitPole\" with no \"pole\" action box before it");
        // Only the exit has to span the steering range; a pole box that the runner can walk past
        // is accepted.
        RequireSpansSteering(level, i, "the runner must touch it to leave the pole");
        openPole = kNoItem;
    }
    if (openPole != kNoItem)
        FailField(Place(level, openPole), "mode", "starts a pole with no \"ExitPole\" action box after it");
}
}  // namespace

void CheckJumps(const LevelDescription& level) {
    const auto openings = GroundOpenings(level);
    for (std::size_t k = 0; k < openings.size(); ++k) {
        // The width comes first, so a pad that is too narrow is reported ahead of faults in its
        // opening or landing.
        RequireSpansSteering(level, openings[k].padIndex, "past the pad lies the opening in the ground");
        CheckOpening(level, openings[k]);
        CheckReach(level, openings[k]);
    }
    CheckBounceChains(level);
    CheckPoles(level);
}
