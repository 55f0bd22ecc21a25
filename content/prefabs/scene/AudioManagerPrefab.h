#pragma once

namespace engine {
class GameObject;
}

// Adds the game's AudioManager to `root`: one generated sound per name in SoundNames::all and
// the three voice pools. Fields are wired before the manager's creation runs, so it can be
// called from a scene builder or at any time during play.
void BuildAudioManager(engine::GameObject& root);
