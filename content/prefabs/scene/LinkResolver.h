#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// A link from one piece of a level to an object another piece made: the object's path of names
// under a root (names are part of the content's interface), and the link's own name for reports.
struct LinkPath {
    const char* link;
    const char* path;
};

// What a level build says of its links: each one that found nothing, as "link: full path".
struct LinkReport {
    std::vector<std::string> missing;
    bool ok() const { return missing.empty(); }
};

// Resolves a level's links once, while the level is built. A link that finds nothing is logged on
// one error line naming the link and the path, and kept in the report, so a renamed object shows
// up at build instead of silently switching its feature off.
class LinkResolver {
public:
    engine::GameObject* Object(const engine::GameObject& root, const LinkPath& link);

    template <typename T>
    T* Component(const engine::GameObject& root, const LinkPath& link) {
        engine::GameObject* object = Object(root, link);
        if (!object) return nullptr;
        if (T* component = object->GetComponent<T>()) return component;
        Missing(link.link, object->Path() + " lacks the linked component");
        return nullptr;
    }

    // An object the game's components look up by name while the level plays.
    engine::GameObject* Named(const engine::Scene& scene, const char* name);

    const LinkReport& report() const { return report_; }

private:
    void Missing(const char* link, const std::string& what);

    LinkReport report_;
};
