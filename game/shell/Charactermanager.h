#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SkinnedMesh.h"

class ShownBodyUser;

// Shows the girl or the boy body of the runner and points the runner's controller at the shown
// body's mesh and animation controller.
class Charactermanager : public engine::Component {
public:
    static inline engine::Ref<Charactermanager> Instance;

    // The runner (a ShownBodyUser) on this object or above it, found at creation.
    engine::Ref<engine::Component> WalkPlayer;
    engine::Ref<engine::SkinnedMesh> malemesh;
    // Its scene object is the boy body.
    engine::Ref<engine::Animator> maleAnim;
    engine::Ref<engine::SkinnedMesh> femalemesh;
    // Its scene object is the girl body.
    engine::Ref<engine::Animator> femaleAnim;
    // True exactly while the boy body is shown.
    bool isMale = false;

    void Awake() override;

    // Callers pass true exactly when the gender flag is 0 (girl).
    void ChangeChar(bool isFemale);
};
