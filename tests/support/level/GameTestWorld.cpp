#include "content/GameBuildList.h"
#include "tests/support/TestWorld.h"

// Here rather than in TestWorld.cpp: the game's build list is the content's, which engine tests
// never link. The observer only runs once the world boots, when every member is built.
TestWorld::TestWorld()
    : TestWorld(MakeGameBuildList([this](int index, const LinkReport& links) {
          levelBuilds_.push_back({index, links.missing});
      })) {}
