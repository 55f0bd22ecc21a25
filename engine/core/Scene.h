#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The objects of one loaded scene. Roots are kept in creation order.
class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    // Creates an object under `parent`, or as a root when parent is null.
    GameObject* Create(std::string objectName, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // First object named `objectName` (or ending in that path), depth first; inactive ones count.
    GameObject* FindByName(std::string_view objectName) const;
    // Visits every object, parents before children, including inactive ones.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

private:
    friend class GameObject;
    friend class Engine;

    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
