#include "content/GameBuildList.h"
#include "tests/support/TestWorld.h"

// Here rather than in TestWorld.cpp: the game's build list is the content's, which engine tests
// never link.
TestWorld::TestWorld() : TestWorld(MakeGameBuildList()) {}
