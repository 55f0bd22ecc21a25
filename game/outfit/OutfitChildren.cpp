/*
 * Shows and hides numbered children of item containers, and treats a pair of feet as a list of
 * such containers. Callers check with HasItem or HasShoes, then hide the old item, then show the
 * new one: Show adds to what is visible and logs nothing. A null container is skipped throughout.
 */
#include "game/outfit/OutfitChildren.h"

#include <string>

#include "engine/log/Log.h"

namespace OutfitChildren {

void HideAll(engine::GameObject* container) {
    if (!container) return;
    for (std::size_t i = 0; i < container->childCount(); ++i) container->child(i)->SetActive(false);
}

bool HasItem(const engine::GameObject* container, int index, std::string_view what) {
    if (!container) return true;
    // With four children, index 3 passes, while 4 and -1 are logged and refused.
    if (index >= 0 && static_cast<std::size_t>(index) < container->childCount()) return true;
    engine::Log::Warning("Outfit: " + std::string(what) + " '" + container->Path() + "' has no item " +
                         std::to_string(index) + " (it holds " + std::to_string(container->childCount()) +
                         "); ignored");
    return false;
}

void Show(engine::GameObject* container, int index) {
    if (!container || index < 0 || static_cast<std::size_t>(index) >= container->childCount()) return;
    container->child(static_cast<std::size_t>(index))->SetActive(true);
}

std::vector<Foot> FeetOwningRenderers(std::initializer_list<engine::GameObject*> containers) {
    std::vector<Foot> feet;
    for (engine::GameObject* container : containers)
        if (container) feet.push_back({container, container->GetComponent<engine::RendererBase>()});
    return feet;
}

std::vector<Foot> FeetWithoutRenderers(std::initializer_list<engine::GameObject*> containers) {
    std::vector<Foot> feet;
    for (engine::GameObject* container : containers)
        if (container) feet.push_back({container, nullptr});
    return feet;
}

bool HasShoes(const std::vector<Foot>& feet, int index) {
    // Stops at the first foot that lacks the shoe, so a pair logs one line; an empty list counts
    // as having it.
    for (const Foot& foot : feet)
        if (!HasItem(foot.shoes, index, "shoes")) return false;
    return true;
}

void TakeShoesOff(const std::vector<Foot>& feet) {
    for (const Foot& foot : feet) {
        // The bare foot's renderer goes off here and not in PutShoesOn, so a change of shoes has
        // to call this first.
        if (foot.bareFoot) foot.bareFoot->SetEnabled(false);
        HideAll(foot.shoes);
    }
}

void PutShoesOn(const std::vector<Foot>& feet, int index) {
    for (const Foot& foot : feet) Show(foot.shoes, index);
}

}  // namespace OutfitChildren
