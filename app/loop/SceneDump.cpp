/*
 * Walks the engine's scene trees depth first and turns them into one line of JSON. The active
 * scene and the persistent one go through the same recursion, which writes an object's own fields,
 * then its widget state, then its children. The ordered JSON type keeps keys as they were
 * assigned, so the order of statements here is the order in the output.
 */
#include "app/loop/SceneDump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

using Json = nlohmann::ordered_json;

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle hands back a malloc'd buffer, hence std::free as the deleter. When it fails,
    // the mangled name is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

void EraseAll(std::string& text, const std::string& part) {
    // The search resumes where the erased part stood, because the rest of the text has moved up to
    // there: "engine::A<engine::B>" loses the match at 0, then the one at 2, and ends as "A<B>".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// Floats as the game shows them (0.3, not 0.30000001192092896); JSON has no NaN or infinity.
Json Number(float value) {
    if (!std::isfinite(value)) return nullptr;
    return std::strtod(engine::FloatText(value).c_str(), nullptr);
}

void AddWidgetFields(const engine::GameObject& object, Json& out) {
    // Both kinds of text share one key; an object that had both would show its Text.
    if (const auto* text = object.GetComponent<engine::Text>())
        out["text"] = text->text;
    else if (const auto* mesh = object.GetComponent<engine::TextMesh>())
        out["text"] = mesh->text;
    if (const auto* slider = object.GetComponent<engine::Slider>()) {
        out["value"] = Number(slider->value());
        out["min"] = Number(slider->minValue());
        out["max"] = Number(slider->maxValue());
    }
    if (const auto* image = object.GetComponent<engine::Image>()) out["fill"] = Number(image->fillAmount());
    if (const auto* button = object.GetComponent<engine::Button>()) out["interactable"] = button->interactable;
    // Where a UI element lands on the screen, so tools can check layouts: pixels, origin
    // bottom-left, as [x, y, width, height].
    if (object.GetComponent<engine::RectTransform>()) {
        const engine::Rect r = engine::RectTransform::ScreenRectOf(object);
        out["rect"] = Json::array({Number(r.min.x), Number(r.min.y), Number(r.size.x), Number(r.size.y)});
    }
}

Json ObjectJson(const engine::GameObject& object) {
    Json out;
    out["name"] = object.name;
    out["tag"] = object.tag;
    out["active"] = object.activeSelf();
    Json components = Json::array();
    for (const engine::Component* component : object.GetComponents<engine::Component>())
        components.push_back(ComponentTypeName(*component));
    out["components"] = std::move(components);
    AddWidgetFields(object, out);
    Json children = Json::array();
    // Inactive children are written too. Since "active" is an object's own flag, a child can say
    // true under a parent that says false.
    for (const auto& child : object.children()) children.push_back(ObjectJson(*child));
    out["children"] = std::move(children);
    return out;
}

Json RootsJson(const engine::Scene& scene) {
    Json roots = Json::array();
    for (const auto& root : scene.roots()) roots.push_back(ObjectJson(*root));
    return roots;
}

}  // namespace

std::string ComponentTypeName(const engine::Component& component) {
    // For a polymorphic class, typeid on a reference names the object's real type, not the base
    // class it is passed as.
    std::string name = Demangle(typeid(component).name());
    EraseAll(name, "engine::");
    return name;
}

std::string DumpSceneJson(engine::Engine& engine) {
    Json out;
    const engine::Scene* active = engine.activeScene();
    // With no active scene the keys are still there: a null name, index -1 and an empty object
    // list. Both branches are made Json because the conditional needs one common type.
    out["scene"] = active ? Json(active->name()) : Json(nullptr);
    out["index"] = active ? active->buildIndex() : -1;
    out["objects"] = active ? RootsJson(*active) : Json::array();
    out["persistent"] = RootsJson(engine.persistentScene());
    // Names come from content and code; a stray byte must not stop the dump.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}
