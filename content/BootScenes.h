#pragma once

namespace engine {
class Scene;
}

void BuildSplashScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
// Stands in for a level until the level content is built: a named, empty level root.
void BuildPlaceholderLevel(engine::Scene& scene);
