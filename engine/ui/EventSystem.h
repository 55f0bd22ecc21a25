#pragma once
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class Component;
class Image;

// Turns the pointer into button clicks, before Update each frame.
//
// Hit test: of the enabled buttons and raycast-target images under the pointer, on shown
// canvases, the one drawn last (DrawOrder) is hit. A hit image stands for the nearest button on
// it or above it; with none, it just blocks. The hit button counts only when it is interactable;
// a non-interactable one blocks what lies beneath, as it is drawn over it. Inactive or disabled
// buttons and images are not hit and block nothing.
//
// A click: the pointer goes down on a clickable button and comes up over that same button (it
// may wander off and back while held). Coming up elsewhere cancels. The button's onClick runs
// then, each listener guarded.
//
// Buttons and images register themselves while enabled, so hit tests never walk the scene.
class EventSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::UiEvents;

    // The running engine's event system, created on first use.
    static EventSystem& Current();

    void BeforeUpdate(float deltaTime) override;
    void BeforeSceneUnload() override;

    void Register(Button& button);
    void Unregister(Button& button);
    void Register(Image& image);
    void Unregister(Image& image);

    // The button a press at `screenPoint` would press; nullptr when nothing clickable is there.
    Button* ButtonAt(glm::vec2 screenPoint) const;
    // True when a button or raycast-target image covers the point (clickable or not).
    bool IsOverUi(glm::vec2 screenPoint) const;
    // The button a held press began on; nullptr when no press is on a button.
    Button* pressedButton() const;

    // For tools and scripts: runs the button's onClick as a click would, without the pointer.
    // Returns false (and does nothing) when the button is inactive, disabled or not interactable.
    bool ClickButton(Button& button);
    // The active, enabled button whose object name or path end is `nameOrPathEnd` ("Panel/Close");
    // the first in hierarchy order (active scene, then persistent objects) when several match.
    Button* FindButton(std::string_view nameOrPathEnd) const;
    // Centre of the button's rectangle in screen pixels.
    static glm::vec2 ButtonCentre(const Button& button);

private:
    void Press(glm::vec2 point);
    void Release(glm::vec2 point);
    void TrackPressedLook(glm::vec2 point);
    void ClearPress();
    const Component* TopmostAt(glm::vec2 point) const;

    std::vector<Ref<Button>> buttons_;
    std::vector<Ref<Image>> images_;
    Ref<Button> pressed_;
};

}  // namespace engine
