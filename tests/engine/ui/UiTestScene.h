#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Small builders for UI test scenes on the default 540x960 screen.

inline engine::GameObject* AddCanvas(engine::Scene& scene, std::string name, int sortingOrder = 0) {
    engine::GameObject* o = scene.Create(std::move(name));
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

// A fixed-size element whose centre sits at `centre`, measured from the parent's bottom-left corner.
inline engine::RectTransform* Place(engine::GameObject* o, glm::vec2 centre, glm::vec2 size) {
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = glm::vec2(0.0f);
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return rt;
}

// A button that counts its clicks into `clicks`.
inline engine::Button* AddButton(engine::Scene& scene, engine::GameObject* parent, std::string name, glm::vec2 centre,
                                 glm::vec2 size, int& clicks) {
    engine::GameObject* o = scene.Create(std::move(name), parent);
    Place(o, centre, size);
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    return button;
}
