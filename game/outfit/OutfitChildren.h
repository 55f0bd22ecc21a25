#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/RendererBase.h"

// Item containers: one child per item index. Every outfit operation shows and hides children
// through these helpers, so an index past a container's children is logged once per call and
// ignored instead of walking off the list.
namespace OutfitChildren {

void HideAll(engine::GameObject* container);
// True when `container` has child `index`; otherwise one log line naming `what`. A null
// container counts as having every item (a model without that category ignores it quietly).
bool HasItem(const engine::GameObject* container, int index, std::string_view what);
// Shows child `index` when there is one.
void Show(engine::GameObject* container, int index);

// One foot of a model: the container whose children are the shoes, and the bare foot's own
// renderer that shoes replace (null where nothing is switched off).
struct Foot {
    engine::GameObject* shoes = nullptr;
    engine::RendererBase* bareFoot = nullptr;
};

// Feet whose shoe containers carry the bare foot's renderer themselves, and feet with nothing
// to switch off; null containers are left out.
std::vector<Foot> FeetOwningRenderers(std::initializer_list<engine::GameObject*> containers);
std::vector<Foot> FeetWithoutRenderers(std::initializer_list<engine::GameObject*> containers);

bool HasShoes(const std::vector<Foot>& feet, int index);
void TakeShoesOff(const std::vector<Foot>& feet);
void PutShoesOn(const std::vector<Foot>& feet, int index);

}  // namespace OutfitChildren
