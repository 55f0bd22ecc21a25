#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows one stored hair style on the model it sits on: the child of `hairParent` whose index is
// the stored "hairselect" (nothing writes it, so style 0 shows).
class hairScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> hairParent;

    void Start() override;
    void SetHair(int hairNo);
};
