#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SkinnedMesh.h"

// The dress gift's preview figure, shared by the girl and boy figures. Child 0 of its object is
// the girl figure, child 1 the boy figure.
class BonusUnlockingDataBase : public engine::Component {
public:
    engine::Ref<engine::SkinnedMesh> skinnedMesh;  // material slot 1 is the dress
    engine::Ref<engine::GameObject> hair_common;
    engine::Ref<engine::GameObject> hair_epic;

protected:
    // Shows the figure of the current character (the girl figure does this at scene start).
    void ShowFigureOfCurrentGender();
};
