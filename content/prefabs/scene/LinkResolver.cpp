/*
 * Looks up objects by path or name and returns null for a failed link after recording it, so
 * callers must check the result while the build carries on.
 */
#include "content/prefabs/scene/LinkResolver.h"

#include "engine/log/Log.h"

engine::GameObject* LinkResolver::Object(const engine::GameObject& root, const LinkPath& link) {
    if (engine::GameObject* found = root.Find(link.path)) return found;
    Missing(link.link, "nothing at " + root.Path() + "/" + link.path);
    return nullptr;
}

engine::GameObject* LinkResolver::Named(const engine::Scene& scene, const char* name) {
    if (engine::GameObject* found = scene.FindByName(name)) return found;
    Missing(name, "no object of that name in scene " + scene.name());
    return nullptr;
}

// Logs and stores the same reason; one entry makes the report's ok() false.
void LinkResolver::Missing(const char* link, const std::string& what) {
    engine::Log::Error(std::string("level link ") + link + " is missing: " + what);
    report_.missing.push_back(std::string(link) + ": " + what);
}
