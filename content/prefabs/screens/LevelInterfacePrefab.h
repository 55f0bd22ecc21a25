#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class InGameUI;
class LinkResolver;

// What the interface is wired to outside its canvas.
struct InterfaceLinks {
    engine::GameObject* fighter = nullptr;     // InGameUI.player
    engine::GameObject* opponent = nullptr;    // the enemy, whose portrait the fight's header shows
    engine::GameObject* startCam = nullptr;    // the fight intro camera
    engine::GameObject* finishLine = nullptr;  // where the run's distance bar ends; none without a finish
    bool onlyFighting = false;
    // Normal and fly levels; the others show no run screen and fight with the full stored health.
    bool hasRun = true;
    // A bonus fight has no run to end in the fight, so its start button opens the fight.
    bool startButtonOpensFight = false;
    // Scene 3 hosts level 2, the one level whose start screen shows the upgrade hint.
    bool showsUpgradeHint = false;
};

// The level interface: the root "Canvas" carrying InGameUI (and the audio source the timing
// bar's stop plays on), with every widget wired into its fields. Children, back to front:
// "gamePlayPanel" (the run screen), "header", "startScreen", "videoUI", "fightHud",
// "ShakeText", the outcome panels, the popups and the shop. Laid out for a 540x960 portrait
// screen; names follow the fields and, for buttons, the operations they call. What the sections
// reach in one another (and in the fighter, when there is one) goes through `resolve`.
// What the level's sound notice says after M or a settings switch: [sound on][music on].
inline constexpr const char* kAudioNotices[2][2] = {{"Sound off, music off", "Sound off, music on"},
                                                    {"Sound on, music off", "Sound on, music on"}};

// The popup the windowed game shows while it is paused (under the canvas, hidden).
inline constexpr const char* kPauseCardName = "pauseCard";

InGameUI* BuildLevelInterface(engine::Scene& scene, const InterfaceLinks& links, LinkResolver& resolve);
