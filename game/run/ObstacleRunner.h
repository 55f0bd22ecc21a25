#pragma once
#include "engine/physics/Collider.h"

class Walking_Player;

// How the track's obstacles recognise the runner: the object tagged "WalkingPlayer".
bool IsRunner(const engine::Collider& other);
// The runner component on the touching object (or above it); null when there is none.
Walking_Player* RunnerOf(const engine::Collider& other);
// The interface's runner (InGameUI.instance.walkingPlayer); null when either is missing.
Walking_Player* InterfaceRunner();
// Plays a named sound through the persistent sound player; skipped when there is none.
void PlaySound(const char* name);
void PauseSound(const char* name);
