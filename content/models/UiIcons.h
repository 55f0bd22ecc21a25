#pragma once
#include <string>

#include "engine/ui/Sprite.h"

// The interface's icons, painted as smooth vector shapes at start-up: the same name always
// gives the same pixels, and each is made once and shared.
namespace UiIcons {

engine::Sprite Coin();
engine::Sprite Heart();
engine::Sprite HeartGlow();  // the full-health heart, brighter with a halo
engine::Sprite Hand();       // a pointing finger: the steering hint
engine::Sprite Video();      // a film camera: "watch a video"
engine::Sprite Gear();       // settings
engine::Sprite Lock();
engine::Sprite Shop();    // a shopping bag
engine::Sprite Muscle();  // strength: a dumbbell
engine::Sprite Crate();   // the bonus fight's breakable target
engine::Sprite Gift();
// The progress strip's stage pictures: star, crown, trophy, gem, rocket-like flag, by index.
engine::Sprite StageMark(int index);
// A round check mark and a cross, for done places and close buttons.
engine::Sprite Check();
engine::Sprite Cross();

}  // namespace UiIcons
