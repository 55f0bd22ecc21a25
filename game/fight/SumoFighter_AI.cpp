#include "game/fight/SumoFighter_AI.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/fight/GirlHeaderCamera.h"

namespace {

// A random entry of a list that may be empty (then nullptr: the slot is left as it is).
std::shared_ptr<engine::Material> Pick(const std::vector<std::shared_ptr<engine::Material>>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void SumoFighter_AI::OnEnable() { StartRoutine(HeaderCameraDeactive()); }

engine::Routine SumoFighter_AI::HeaderCameraDeactive() { return GirlHeaderCamera::FlashHeaderCamera(headerCamera); }

void SumoFighter_AI::Start() {
    if (skin) {
        mats = skin->materials();
        if (mats.size() < 2) {
            // The model lacks the skin or dress slot; the look is kept rather than half changed.
            engine::Log::Warning("SumoFighter_AI on " + gameObject().name +
                                 ": the model needs a skin and a dress material slot");
        } else {
            if (auto chosen = Pick(skins)) mats[0] = chosen;
            if (auto chosen = Pick(dress)) mats[1] = chosen;
            skin->SetMaterials(mats);
        }
    }
    if (hairParent && hairParent->childCount() > 0) {
        const int r = engine::Random::Range(0, static_cast<int>(hairParent->childCount()));
        hairParent->child(static_cast<std::size_t>(r))->SetActive(true);
    }
}
