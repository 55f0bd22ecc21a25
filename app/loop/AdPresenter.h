#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class LocalSdk;
class Text;
}  // namespace engine

// Draws the local SDK's ad over the game through the UI model, so the renderer needs to know
// nothing about ads: a full-screen canvas above every game canvas, with a card saying what the
// player gets (a rewarded video is a short reward card), a countdown of whole seconds and the
// skip or close button ("CloseAd"). The button works only while the SDK lets the ad be closed; closing a rewarded
// video early forfeits its reward (the SDK reports that). The canvas also stops the pointer
// reaching the game while an ad shows.
class AdPresenter : public engine::Component {
public:
    // Above every canvas the game builds.
    static constexpr int kSortingOrder = 1000;

    // The SDK whose ads this shows; it must outlive the engine (as the front end's SDK does).
    engine::LocalSdk* sdk = nullptr;

    // Whether the overlay is up this frame.
    bool showing() const;

    void Awake() override;
    void LateUpdate() override;

private:
    void Build();
    void Refresh();
    void CloseClicked();

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::Text> kindText_;
    engine::Ref<engine::Text> closeCaption_;
    engine::Ref<engine::Text> countdownText_;
    engine::Ref<engine::Text> hintText_;
    engine::Ref<engine::Button> closeButton_;
};

// Creates the persistent object that shows `sdk`'s ads and screens in `engine` (it survives
// scene loads). The windowed front end calls it once after booting; `sdk` must outlive `engine`.
engine::GameObject* InstallAdPresenter(engine::Engine& engine, engine::LocalSdk& sdk);
