/*
 * Looks the pause card up anew on each call, so no pointer to it is kept between calls, and tells
 * whether play resumes by reading the card's active state after the click.
 */
#include "app/window/PauseCard.h"

#include "content/prefabs/screens/LevelInterfacePrefab.h"
#include "engine/core/SceneAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace PauseCard {

namespace {

engine::GameObject* Card() { return engine::FindObject(kPauseCardName, true); }

bool Within(const engine::GameObject& object, const engine::GameObject& card) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o == &card) return true;
    return false;
}

}  // namespace

bool Show(bool shown) {
    engine::GameObject* card = Card();
    if (!card) return false;
    if (card->activeSelf() != shown) card->SetActive(shown);
    return true;
}

bool GoesOnAfterPress(glm::vec2 point) {
    engine::GameObject* card = Card();
    if (!card || !card->activeSelf()) return true;
    auto& events = engine::EventSystem::Current();
    // A button outside the card is not clicked, so such a press leaves the card open and returns
    // false.
    if (engine::Button* button = events.ButtonAt(point); button && Within(button->gameObject(), *card))
        events.ClickButton(*button);
    return !card->activeSelf();
}

}  // namespace PauseCard
