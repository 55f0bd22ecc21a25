#pragma once
#include "engine/audio/Synth.h"

// The drawings behind the game's sounds, grouped by where they are heard. Each draws into a
// sketch of its design's length; the variant picks a member of a family (0 when alone).
namespace SoundDrawings {

using engine::synth::Sketch;

// The run: pickups, obstacles, jumps and the treadmill.
void PickupPop(Sketch& s, int variant);
void CucumberCrunch(Sketch& s, int variant);
void WallCrunch(Sketch& s, int variant);
void HitThud(Sketch& s, int variant);
void JumpWhoosh(Sketch& s, int variant);
void BigJumpWhoosh(Sketch& s, int variant);
void PoleSwing(Sketch& s, int variant);
void TreadmillHum(Sketch& s, int variant);
void TreadmillWhirr(Sketch& s, int variant);
void GlassBreak(Sketch& s, int variant);

// Voices: the fighters' grunts, the jump cheers and the run's exclamations.
void GirlGrunt(Sketch& s, int variant);
void BoyGrunt(Sketch& s, int variant);
void GirlCheer(Sketch& s, int variant);
void BoyCheer(Sketch& s, int variant);
void Wow(Sketch& s, int variant);
void ILikeIt(Sketch& s, int variant);
void CrowdCheer(Sketch& s, int variant);

// The fight: blows, the last blow's landing, the bonus object and the timing bar.
void Punch(Sketch& s, int variant);
void WoodKnock(Sketch& s, int variant);
void WoodBurst(Sketch& s, int variant);
void LandingThump(Sketch& s, int variant);
void BoyLandingThump(Sketch& s, int variant);
void BarSweep(Sketch& s, int variant);
void BarStop(Sketch& s, int variant);

// The interface and the level's end.
void GirlFanfare(Sketch& s, int variant);
void BoyFanfare(Sketch& s, int variant);
void LoseSting(Sketch& s, int variant);
void UpgradeChime(Sketch& s, int variant);
void ButtonClick(Sketch& s, int variant);
void TitleSting(Sketch& s, int variant);

// The background loops: the driving one under the run and the fight, the calm one under the
// menus. Each lasts a minute before it comes round again.
inline constexpr float kDrivingMusicSeconds = 60.0f;
inline constexpr float kCalmMusicSeconds = 60.0f;
void MusicLoop(Sketch& s, int variant);
void MenuMusicLoop(Sketch& s, int variant);

}  // namespace SoundDrawings
