#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Runs the girl's portrait camera for a second whenever its object is shown.
class GirlHeaderCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> headerCamera;

    void OnEnable() override;

    engine::Routine HeaderCameraDeactive();

    // Shows a portrait camera for one second and hides it again: long enough for the header
    // portrait to take its picture, after which the camera costs nothing. Run it as a routine of
    // the component that owns the camera, so it stops with that component's object.
    static engine::Routine FlashHeaderCamera(engine::Ref<engine::GameObject> camera);
};
