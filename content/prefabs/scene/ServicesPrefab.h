#pragma once

namespace engine {
class Scene;
}

// The persistent ad and analytics services every level scene brings along: root objects
// "admanager", "pluginScript" and "BackgroundController" (with its canvas "BannerBackground"
// holding the hidden "backgroundImage"). In the first level they become the app's services;
// in every later one the copies remove themselves at creation.
void BuildServices(engine::Scene& scene);
