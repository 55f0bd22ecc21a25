/*
 * Start writes the label from the object's place among its siblings, then GetMat records which
 * material slot is to be recoloured. When a collider tagged flyplayer enters, ColorMat replaces
 * that slot and the animator is enabled.
 */
#include "game/run/parts.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/NumberText.h"

namespace {
int SiblingIndex(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    if (!parent) return 0;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i) == &object) return static_cast<int>(i);
    }
    return 0;
}
}  // namespace

std::string parts::CountLabel(int siblingIndex) {
    // Scaling by 10 around the rounding keeps one decimal: index 7 gives 2.333, then 23.33, which
    // rounds to 23 and is shown as 2.3.
    const float tenths = std::round(static_cast<float>(siblingIndex) / 3.0f * 10.0f) / 10.0f;
    return "X " + engine::FloatText(tenths);
}

void parts::Start() {
    if (gameObject().childCount() > 0) countText = gameObject().child(0)->GetComponent<engine::TextMesh>();
    if (countText) countText->text = CountLabel(SiblingIndex(gameObject()));
    GetMat();
    anim = GetComponent<engine::Animator>();
}

void parts::GetMat() {
    m = GetComponent<engine::MeshRenderer>();
    if (!m) return;
    const auto& materials = m->sharedMaterials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const std::string name = materials[i] ? materials[i]->name : std::string();
        engine::Log::Info("Mat Name Is " + name);
        // The last slot whose name contains Grey wins; with no match matNo keeps the value it had.
        if (name.find("Grey") != std::string::npos) matNo = static_cast<int>(i);
    }
}

void parts::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "flyplayer") return;
    if (m && ColorMat && matNo >= 0 && static_cast<std::size_t>(matNo) < m->materialCount()) {
        // This is a copy of the list, so the renderer changes only when SetMaterials hands the
        // edited list back.
        auto materials = m->sharedMaterials();
        materials[static_cast<std::size_t>(matNo)] = ColorMat;
        m->SetMaterials(std::move(materials));
    }
    if (anim) anim->SetEnabled(true);
}
