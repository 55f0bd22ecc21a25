#include "game/run/CameraFollow.h"

void CameraFollow::Start() {}
void CameraFollow::LateUpdate() {}
