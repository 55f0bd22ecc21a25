#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// The interface's jump feedback: a smiley and a cheer when the runner bounces, a smiley when a big
// jump starts its descent. The pictures hide again through their own animations.
class UIEffects : public engine::Component {
public:
    engine::Ref<engine::Image> longJumpSmilie;
    engine::Ref<engine::Image> smallJumpSmilie;
    std::vector<engine::Sprite> smilies;
    std::vector<engine::Sprite> emojies;
    engine::Ref<engine::AudioSource> jumpSound;
    std::vector<std::shared_ptr<const engine::AudioClip>> sounds;
    std::vector<std::shared_ptr<const engine::AudioClip>> Boysounds;

    void SmallJump();
    void LongJump();
};
