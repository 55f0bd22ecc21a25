/*
 * Boots a test level, collects raw pointers to the runner and its partners, and sets the starting
 * values. The world owns what the pointers refer to, so they are good only while it lives.
 */
#include "tests/game/run/RunnerTestScene.h"

#include "game/shell/PrefKeys.h"
#include "tests/support/level/TestLevel.h"

RunnerTestScene RunnerTestScene::Build(const Options& options) {
    RunnerTestScene out;
    TestLevelSetup setup;
    setup.gender = options.gender;
    setup.storedInts = {{PrefKeys::playerhealth, options.storedHealth},
                        {PrefKeys::extraplayerhealth, options.storedExtraHealth}};
    setup.trackLength = options.trackLength;
    setup.withServices = false;
    const std::string groundTag = options.groundTag;
    // The tag is captured as a string copy, so the hook does not depend on the caller's options.
    // It goes on the children of "Ground", not on "Ground" itself.
    setup.afterBuild = [groundTag](engine::Scene& scene) {
        if (engine::GameObject* ground = scene.FindByName("Ground"))
            for (std::size_t i = 0; i < ground->childCount(); ++i) ground->child(i)->tag = groundTag;
    };
    out.world = BootTestLevel(setup);

    LevelPieces pieces;
    pieces.TakeLevelPieces();
    out.ui = pieces.ui;
    out.manager = pieces.manager;
    out.fighter = pieces.fighter;
    out.runner = out.world->FindComponent<Walking_Player>();
    out.body = out.runner->rb.get();
    out.follower = out.runner->SF.get();
    out.animator = out.runner->anim.get();
    out.mesh = out.runner->meshRenderer.get();
    out.model = out.runner->gameObject().child(0);

    // The body value, the health value and the health display start where the test asks.
    out.runner->slider->SetValue(options.startValue);
    out.runner->playersliderValue = options.startValue;
    out.ui->healthShowSlider->SetValue(options.startValue);
    return out;
}

void RunnerTestScene::StartRun() {
    world->PressButton("StartGame");
    // The start sequence takes about half a second; 0.6 s leaves a small margin.
    world->StepSeconds(0.6f);
}
