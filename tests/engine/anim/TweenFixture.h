#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "tests/support/TestWorld.h"

// A scene with one plain object ("Box", at the origin) and a slider from 0 to 100 at 0.
// Frames are 1/60 s, so 60 frames are one second of game time at time scale 1.
struct TweenFixture : ::testing::Test {
    void SetUp() override {
        world = TestWorld::WithScene([&](engine::Scene& s) {
            box = s.Create("Box");
            slider = s.Create("Bar")->AddComponent<engine::Slider>();
            slider->SetMaxValue(100.0f);
        });
    }

    float X() const { return box->transform.localPosition().x; }
    engine::Transform& boxTransform() { return box->transform; }
    engine::TweenManager& tweens() { return world->engine().GetSystem<engine::TweenManager>(); }

    std::unique_ptr<TestWorld> world;
    engine::GameObject* box = nullptr;
    engine::Slider* slider = nullptr;
};
