#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

// What one level scene places on its track, as read from content/levels/NN.json.
//
// Coordinates are metres: +x right, +y up, +z forward along the track, which starts at z 0.
// An item's position is the centre of its footprint in x and z, and the height of its base above
// the ground in y (a fail zone below the ground has y + height <= 0). Its size is
// (width along x, height along y, length along z). Items without a size in the file (pickups,
// walking characters, the fly enemy) get the default size of their type, for reference only.
//
// The runner walks along +z at follow speed 8 and steers within x in [-1.9, 1.9].

// The level's kind, from the three flags the scene sets (at most one is set).
enum class LevelKind { normal, fightOnly, bonus, fly };

enum class TrackItemType {
    burger,         // Burger under "BurgerParent"
    cucumber,       // Cucumber under "CucumberParent"
    cucumberWall,   // Cucumber with isWall, also under "CucumberParent"
    gate,           // gates
    showWindow,     // activeObj trigger volume
    treadmill,      // threadmill
    jumpPad,        // jumpObs, Type BigJump
    bouncePad,      // jumpObs, Type Bounce (a member of a bounce chain)
    actionBox,      // action: small jump, pole, exit pole
    fan,            // fanMove
    glassWall,      // glass
    failZone,       // FailTrigger
    spinner,        // rotate (a turning platform)
    walker,         // hitEnemy on its own track follower
    block,          // obstacle tagged "block"
    breakableWall,  // wall tagged "chunks", its children are the pieces
    launchZone,     // fly bonus level: the attack flight's TrajectoryScript and its trigger
    flyEnemy,       // fly bonus level: flyenemy with the knock-back TrajectoryScript
    floorTiles,     // fly bonus level: endPart and its numbered tiles (parts)
};

enum class GateType { Red = 0, Green = 1, Close = 2 };              // gates.color
enum class ActionMethod { smalljump = 0, pole = 1, ExitPole = 2 };  // action.Method
enum class FanDirection { left = 0, right = 1 };                    // fanMove.direction
enum class TrajectoryAxis { y = 0, x = 1 };                         // TrajectoryScript.direction

// burger, cucumber, cucumberWall
struct PickupTuning {
    bool isTutorial = false;
    bool changeParent = false;
    int rotatingPlatform = -1;  // index of a spinner item in `items`, set when changeParent is
};

// gate: green fattens by two burgers' worth, red thins by two cucumbers' worth (the amounts
// come from the level manager at scene start); the title shows Names[objNo].
struct GateTuning {
    GateType type = GateType::Green;
    int objNo = 0;
    std::vector<std::string> Names;  // empty: the gate has no display objects
};

// treadmill
struct TreadmillTuning {
    float scrollSpeed = 0.2f;
};

// bouncePad. A big jump's force comes from the runner's health, not from its pad, so a jump pad
// has none of these; it has only its TrackItem::gapLength.
struct JumpTuning {
    float jumpForce = 7.0f;
    bool isStart = false;
    bool isEnd = false;
};

// actionBox
struct ActionTuning {
    ActionMethod mode = ActionMethod::smalljump;
    float upForce = 5.0f;
    float delay = 1.0f;
    bool changeFOV = false;
    float maxSpeed = 15.0f;
};

// fan
struct FanTuning {
    FanDirection Move = FanDirection::right;
    float power = 3.0f;
};

// glassWall: glassObj holds `panes` panes side by side across the wall's width.
struct GlassTuning {
    int panes = 3;
};

// spinner: the platform's diameter is size.x.
struct SpinnerTuning {
    float rotSpeed = 3.0f;
};

// walker: walks its own straight track from the item's position to (endX, endZ) and back.
struct WalkerTuning {
    float endX = 0.0f;
    float endZ = 0.0f;
    float followSpeed = 2.0f;
};

// breakableWall: columns x rows pieces filling the wall.
struct BreakableWallTuning {
    int columns = 4;
    int rows = 3;
};

// launchZone (the attack flight) and flyEnemy (the knock-back flight).
struct TrajectoryTuning {
    float MoveSpeed = 60.0f;
    float trajectoryMaxHeight = 5.0f;
    TrajectoryAxis axis = TrajectoryAxis::y;
};

// floorTiles: `count` tiles of `tileLength` each in a row along +z; the item's size.z is their
// whole length, so the first tile's centre lies at nearEdgeZ() + tileLength / 2.
struct FloorTilesTuning {
    int count = 30;
    float tileLength = 1.0f;
};

struct TrackItem {
    TrackItemType type = TrackItemType::burger;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};  // width (x), height (y), length (z)
    // jumpPad only (above 0; 0 for every other type): length of the opening in the ground after
    // the pad's far edge. A fail zone lies below every opening (see LevelGeometry.h).
    float gapLength = 0.0f;

    PickupTuning pickup;          // burger, cucumber, cucumberWall
    GateTuning gate;              // gate
    TreadmillTuning treadmill;    // treadmill
    JumpTuning jump;              // bouncePad
    ActionTuning action;          // actionBox
    FanTuning fan;                // fan
    GlassTuning glass;            // glassWall
    SpinnerTuning spinner;        // spinner
    WalkerTuning walker;          // walker
    BreakableWallTuning wall;     // breakableWall
    TrajectoryTuning trajectory;  // launchZone, flyEnemy
    FloorTilesTuning tiles;       // floorTiles

    float farEdgeZ() const { return position.z + size.z * 0.5f; }
    float nearEdgeZ() const { return position.z - size.z * 0.5f; }
};

struct LevelDescription {
    std::string file;  // where it was read from, for messages

    // Scene settings: InGameUI.onlyFighting, Player.isBonus, Player.isFlying.
    bool onlyFighting = false;
    bool isBonus = false;
    bool isFlying = false;

    float trackLength = 0.0f;  // the ground runs from z 0 to here (0 for fight-only and bonus)
    float groundWidth = 6.0f;  // the ground spans x in [-groundWidth/2, groundWidth/2]
    float finishZ = 0.0f;      // the object tagged "Finish" (normal levels only, else 0)

    std::vector<TrackItem> items;  // in the order the runner meets them (by nearEdgeZ)

    LevelKind kind() const {
        if (onlyFighting) return LevelKind::fightOnly;
        if (isBonus) return LevelKind::bonus;
        if (isFlying) return LevelKind::fly;
        return LevelKind::normal;
    }
};
