/*
 * Declares the functions that fill the splash and loading scenes.
 */
#pragma once

namespace engine {
class Scene;
}

void BuildSplashScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
