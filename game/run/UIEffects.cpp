#include "game/run/UIEffects.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/shell/Charactermanager.h"

namespace {
// A uniform pick; nullptr for an empty list, so a scene without pictures or clips skips the step.
template <typename T>
const T* RandomElement(const std::vector<T>& items) {
    if (items.empty()) return nullptr;
    return &items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}
}  // namespace

void UIEffects::SmallJump() {
    if (engine::Image* smiley = smallJumpSmilie.get()) {
        if (const engine::Sprite* picture = RandomElement(emojies)) smiley->sprite = *picture;
        engine::GameObject& shown = smiley->gameObject();
        // Still showing from the last bounce: replay its animation rather than re-activate it.
        if (shown.activeInHierarchy()) {
            if (auto* anim = shown.GetComponent<engine::Animator>()) anim->SetTrigger("smile");
        } else {
            shown.SetActive(true);
        }
    }
    if (engine::AudioSource* source = jumpSound.get()) {
        const Charactermanager* characters = Charactermanager::Instance.get();
        const bool boy = characters && characters->isMale;
        if (const auto* clip = RandomElement(boy ? Boysounds : sounds)) {
            source->SetClip(*clip);
            source->Play();
        }
    }
}

void UIEffects::LongJump() {
    engine::Image* smiley = longJumpSmilie.get();
    if (!smiley) return;
    if (const engine::Sprite* picture = RandomElement(smilies)) smiley->sprite = *picture;
    smiley->gameObject().SetActive(true);
}
