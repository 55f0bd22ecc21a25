/*
 * Turns one JSON entry of the item list into a TrackItem. The entry must first prove to be an
 * object with a known type, because the type decides the default size, which size fields may be
 * given and which tuning fields are read. ReadTuning then fills in the part of the item that
 * belongs to its type, and a key that nobody asked for is refused at the end. An absent field
 * takes its default or, if it is required, stops the read with an error.
 */
#include "content/level/TrackItemReader.h"

#include "content/level/LevelFieldReader.h"
#include "content/level/LevelFileError.h"
#include "content/level/LevelRules.h"
#include "content/level/TrackItemTypes.h"

namespace {
using namespace LevelRules;
using T = TrackItemType;

// Wide enough for fail zones, but used for the x of every type; the tighter limit for other items
// is left to CheckPlacement.
const NumberRange kAnyX{-maxFailZoneSideReach, maxFailZoneSideReach};
const NumberRange kTrackZ{0.0, maxTrackLength};

void ReadPickup(LevelFieldReader& fields, TrackItem& item) {
    item.pickup.isTutorial = fields.Bool("isTutorial", false);
    item.pickup.changeParent = fields.Bool("changeParent", false);
    // The default -1 lies outside the accepted 0 to 100000, so a negative value here means the
    // field was absent. Both checks below rest on that: the index and changeParent come together
    // or not at all. Whether the index points at a spinner depends on the other items and is
    // checked later.
    item.pickup.rotatingPlatform = fields.Integer("rotatingPlatform", -1, 0, 100000);
    if (item.pickup.changeParent && item.pickup.rotatingPlatform < 0)
        fields.Fail("rotatingPlatform", "is missing: \"changeParent\" needs the index of a spinner item");
    if (!item.pickup.changeParent && item.pickup.rotatingPlatform >= 0)
        fields.Fail("rotatingPlatform", "is given but \"changeParent\" is not set");
}

void ReadGate(LevelFieldReader& fields, TrackItem& item) {
    // Choice has a default, so a missing type is caught first and cannot quietly become "Red".
    if (!fields.Has("type")) fields.Fail("type", "is missing (one of \"Red\", \"Green\", \"Close\")");
    // The position in the list is cast straight to the enumerator, so the strings must keep the
    // order of GateType.
    item.gate.type = static_cast<GateType>(fields.Choice("type", {"Red", "Green", "Close"}, 0));
    item.gate.objNo = fields.Integer("objNo", 0, 0, maxGateIndex);
    item.gate.Names = fields.TextList("Names");
    // Without names, any index up to maxGateIndex is accepted. With three names objNo may be 0, 1
    // or 2; the cast cannot wrap because the range starts at 0.
    if (!item.gate.Names.empty() && static_cast<std::size_t>(item.gate.objNo) >= item.gate.Names.size())
        fields.Fail("objNo", "must be below the number of \"Names\" (" + std::to_string(item.gate.Names.size()) +
                                 "), not " + std::to_string(item.gate.objNo));
}

void ReadTuning(LevelFieldReader& fields, TrackItem& item) {
    switch (item.type) {
        case T::burger:
        case T::cucumber:
        case T::cucumberWall:
            ReadPickup(fields, item);
            break;
        case T::gate:
            ReadGate(fields, item);
            break;
        case T::treadmill:
            item.treadmill.scrollSpeed = fields.Number("scrollSpeed", 0.2f, {0.0, maxScrollSpeed, true});
            break;
        case T::jumpPad:
            item.gapLength = fields.RequiredNumber("gapLength", {0.0, maxJumpGap, true});
            break;
        case T::bouncePad:
            item.jump.jumpForce = fields.Number("jumpForce", 7.0f, {0.0, maxJumpForce, true});
            item.jump.isStart = fields.Bool("isStart", false);
            item.jump.isEnd = fields.Bool("isEnd", false);
            break;
        case T::actionBox:
            if (!fields.Has("mode")) fields.Fail("mode", "is missing (one of \"smalljump\", \"pole\", \"ExitPole\")");
            item.action.mode = static_cast<ActionMethod>(fields.Choice("mode", {"smalljump", "pole", "ExitPole"}, 0));
            item.action.upForce = fields.Number("upForce", 5.0f, {0.0, maxUpForce, true});
            item.action.delay = fields.Number("delay", 1.0f, {0.0, maxDelay});
            item.action.changeFOV = fields.Bool("changeFOV", false);
            item.action.maxSpeed = fields.Number("maxSpeed", 15.0f, {0.0, maxPoleSpeed, true});
            break;
        case T::fan:
            if (!fields.Has("Move")) fields.Fail("Move", "is missing (one of \"left\", \"right\")");
            item.fan.Move = static_cast<FanDirection>(fields.Choice("Move", {"left", "right"}, 0));
            item.fan.power = fields.RequiredNumber("power", {0.0, maxFanPower, true});
            break;
        case T::glassWall:
            item.glass.panes = fields.Integer("panes", 3, 1, maxPanes);
            break;
        case T::spinner:
            item.spinner.rotSpeed = fields.Number("rotSpeed", 3.0f, {-maxRotSpeed, maxRotSpeed});
            break;
        case T::walker:
            item.walker.endX = fields.RequiredNumber("endX", kAnyX);
            item.walker.endZ = fields.RequiredNumber("endZ", kTrackZ);
            item.walker.followSpeed = fields.Number("followSpeed", 2.0f, {0.0, maxWalkerSpeed, true});
            break;
        case T::breakableWall:
            item.wall.columns = fields.Integer("columns", 4, 1, maxWallPieces);
            item.wall.rows = fields.Integer("rows", 3, 1, maxWallPieces);
            break;
        case T::launchZone:
        case T::flyEnemy:
            item.trajectory.MoveSpeed = fields.Number("MoveSpeed", 60.0f, {0.0, maxMoveSpeed, true});
            item.trajectory.trajectoryMaxHeight =
                fields.Number("trajectoryMaxHeight", 5.0f, {0.0, maxTrajectoryHeight, true});
            item.trajectory.axis = static_cast<TrajectoryAxis>(fields.Choice("axis", {"y", "x"}, 0));
            break;
        case T::floorTiles:
            item.tiles.count = fields.Integer("count", 30, 1, maxTiles);
            item.tiles.tileLength = fields.Number("tileLength", 1.0f, {0.0, maxTileLength, true});
            // The row's length follows from its tiles and replaces the default: 20 tiles of 1.5 m
            // give 30 m. The type table allows no "length" here, so the two cannot disagree.
            item.size.z = static_cast<float>(item.tiles.count) * item.tiles.tileLength;
            break;
        case T::showWindow:
        case T::failZone:
        case T::block:
            break;
    }
}
}  // namespace

TrackItem ReadTrackItem(const nlohmann::json& entry, const std::string& file, std::size_t index) {
    // Names the item until its type is known; later messages use ItemPlace, which takes the type
    // as well.
    const std::string unnamed = file + ": item " + std::to_string(index);
    if (!entry.is_object())
        throw LevelFileError(unnamed + " must be an object, not " + std::string(JsonKindName(entry)));
    const auto typeField = entry.find("item");
    if (typeField == entry.end())
        FailField(unnamed, "item", "is missing (the item type, one of " + TrackItemTypeKeys() + ")");
    if (!typeField->is_string())
        FailField(unnamed, "item", "must be a string, not " + std::string(JsonKindName(*typeField)));
    const auto* info = FindTrackItemType(typeField->get<std::string>());
    if (!info)
        FailField(unnamed, "item",
                  "names no item type: \"" + typeField->get<std::string>() + "\" is not one of " + TrackItemTypeKeys());

    TrackItem item;
    item.type = info->type;
    item.size = info->defaultSize;
    LevelFieldReader fields(entry, ItemPlace(file, index, item.type));
    // The type was read straight from the JSON above. Asking for the key here lets the field
    // reader count it as known, or RejectUnknown would refuse it.
    fields.Has("item");
    // Fail zones may lie below the ground, down to -30; other items start at 0.
    const float depthLimit = item.type == T::failZone ? -maxDepthBelowGround : 0.0f;
    item.position.x = fields.Number("x", 0.0f, kAnyX);
    item.position.y = fields.Number("y", 0.0f, {depthLimit, maxHeightAboveGround});
    item.position.z = fields.RequiredNumber("z", kTrackZ);
    // A size field the type does not allow is never asked for, so giving one ends in
    // RejectUnknown: a "height" on a jump pad is an error and is not silently dropped.
    if (info->hasWidth) item.size.x = fields.Number("width", item.size.x, {0.0, maxItemWidth, true});
    if (info->hasHeight) item.size.y = fields.Number("height", item.size.y, {0.0, maxItemHeight, true});
    if (info->hasLength) item.size.z = fields.Number("length", item.size.z, {0.0, maxItemLength, true});
    // Must follow the width, since a spinner has no "length" of its own: a width of 5 makes it 5
    // by 5.
    if (item.type == T::spinner) item.size.z = item.size.x;  // a disc
    ReadTuning(fields, item);
    // Must come last, because a key counts as unknown unless something above asked for it.
    fields.RejectUnknown();
    return item;
}
