#pragma once
#include <vector>

#include "engine/ui/DrawOrder.h"

namespace engine {

class Engine;
class GameObject;
class MeshRenderer;
class SkinnedMesh;
class ParticleEffect;
class TextMesh;
class Light;
class CameraBrain;
class Component;
class PortraitCamera;

// What one frame draws, gathered in one walk over the persistent and the active scene:
// every visible renderer, the sun, the camera brain and the UI elements in drawing order.
struct FrameScene {
    struct UiElement {
        enum class Kind { SliderTrack, Image, Text };
        DrawOrder order;
        Kind kind;
        Component* component;
    };

    std::vector<MeshRenderer*> meshes;
    std::vector<SkinnedMesh*> bodies;
    std::vector<ParticleEffect*> particles;
    std::vector<TextMesh*> worldTexts;
    std::vector<UiElement> ui;               // sorted, back to front
    std::vector<PortraitCamera*> portraits;  // active, with a subject and a target
    Light* sun = nullptr;
    CameraBrain* brain = nullptr;

    void Gather(Engine& engine);
    // Only what `subject` shows, lit by `whole`'s sun: a portrait's picture.
    void GatherSubject(const FrameScene& whole, GameObject& subject);

private:
    void Clear();
    void Visit(GameObject& object);
};

}  // namespace engine
