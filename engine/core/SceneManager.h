#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

// Scene changes as the game asks for them. Loads take effect at the end of the frame.
class SceneManager {
public:
    static bool LoadScene(int buildIndex) { return Engine::Current().LoadScene(buildIndex); }
    static bool LoadScene(std::string_view name) { return Engine::Current().LoadScene(name); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
        return Engine::Current().LoadSceneAsync(buildIndex);
    }
    static int activeSceneIndex() { return Engine::Current().activeSceneIndex(); }
    static int sceneCountInBuildSettings() { return Engine::Current().buildList().count(); }
};

}  // namespace engine
