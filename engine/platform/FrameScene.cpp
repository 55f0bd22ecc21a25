/*
 * Walks the object trees depth first and sorts the enabled components of active objects into one
 * list per kind, for the renderers to read. Gather covers the persistent and active scenes and
 * then orders the UI; GatherSubject covers a single object and borrows the sun of an already
 * gathered scene, so the whole scene must be gathered first. The lists hold plain pointers owned
 * by the game objects, so they are refilled each time instead of being kept up to date.
 */
#include "engine/platform/FrameScene.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/PortraitCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace engine {

void FrameScene::Clear() {
    meshes.clear();
    bodies.clear();
    particles.clear();
    worldTexts.clear();
    ui.clear();
    portraits.clear();
    sun = nullptr;
    brain = nullptr;
}

void FrameScene::GatherSubject(const FrameScene& whole, GameObject& subject) {
    Clear();
    Visit(subject);
    portraits.clear();
    ui.clear();
    // Set after the walk, so a light carried by the subject does not replace the scene's sun.
    sun = whole.sun;
}

void FrameScene::Gather(Engine& engine) {
    Clear();
    // The persistent scene goes first, so its camera brain wins over one in the active scene.
    for (const auto& root : engine.persistentScene().roots()) Visit(*root);
    if (Scene* scene = engine.activeScene())
        for (const auto& root : scene->roots()) Visit(*root);
    // Equal orders fall back to the kind: on one object the slider track lies under the image and
    // the image under the text. The sort is stable, so what still ties keeps the order of the
    // walk.
    std::stable_sort(ui.begin(), ui.end(), [](const UiElement& a, const UiElement& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.kind < b.kind;
    });
}

// An inactive object hides its whole subtree, while a disabled component hides just itself. Among
// directional lights the first found is the sun until one on an object with the special name
// replaces it; of several so named, the last visited stays.
void FrameScene::Visit(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    bool inCanvas = false;
    bool canvasChecked = false;
    // The canvas lookup runs at the first UI component and is reused for the object's others, so
    // objects without UI skip it.
    auto addUi = [&](UiElement::Kind kind, Component* c) {
        if (!canvasChecked) {
            inCanvas = Canvas::RootOf(object) && Canvas::Shows(object);
            canvasChecked = true;
        }
        if (inCanvas) ui.push_back({DrawOrder::Of(object), kind, c});
    };
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (!c->enabled()) continue;
        if (auto* m = dynamic_cast<MeshRenderer*>(c)) {
            meshes.push_back(m);
        } else if (auto* b = dynamic_cast<SkinnedMesh*>(c)) {
            bodies.push_back(b);
        } else if (auto* p = dynamic_cast<ParticleEffect*>(c)) {
            if (!p->particles().empty()) particles.push_back(p);
        } else if (auto* t = dynamic_cast<TextMesh*>(c)) {
            if (!t->text.empty()) worldTexts.push_back(t);
        } else if (auto* l = dynamic_cast<Light*>(c)) {
            // The scene's named sun wins over any other directional light.
            if (l->type == LightType::Directional && (!sun || object.name == "Directional Light")) sun = l;
        } else if (auto* portrait = dynamic_cast<PortraitCamera*>(c)) {
            // DrawPortraits uses the target without checking it, so a portrait lacking one must be
            // left out here.
            if (portrait->target && !portrait->subjects.empty()) portraits.push_back(portrait);
        } else if (auto* cam = dynamic_cast<CameraBrain*>(c)) {
            if (!brain) brain = cam;
        } else if (dynamic_cast<Image*>(c)) {
            addUi(UiElement::Kind::Image, c);
        } else if (auto* text = dynamic_cast<Text*>(c)) {
            if (!text->text.empty()) addUi(UiElement::Kind::Text, c);
        } else if (dynamic_cast<Slider*>(c)) {
            addUi(UiElement::Kind::SliderTrack, c);
        }
    }
    for (const auto& child : object.children()) Visit(*child);
}

}  // namespace engine
