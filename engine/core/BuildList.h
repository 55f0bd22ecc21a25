#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
    int index;
    std::string name;
    SceneBuilder build;
};

// The scenes the game can load, by build index and by name.
class BuildList {
public:
    void Add(int index, std::string name, SceneBuilder build);
    const SceneEntry* ByIndex(int index) const;
    const SceneEntry* ByName(std::string_view name) const;
    int count() const { return static_cast<int>(entries_.size()); }
    const std::vector<SceneEntry>& entries() const { return entries_; }

private:
    std::vector<SceneEntry> entries_;
};

}  // namespace engine
