#include "game/run/Gamemanager.h"

#include "game/fight/Enemy.h"
#include "game/ui/InGameUI.h"

void Gamemanager::Awake() { Instance = this; }
