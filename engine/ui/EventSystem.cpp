/*
 * Turns pointer edges into button presses and clicks, and finds the UI element on top at a point.
 * BeforeUpdate reads the input and drives Press, Release and TrackPressedLook; these resolve the
 * point through ButtonAt, which relies on TopmostAt to search the registered buttons and images.
 * pressed_ remembers where a press began, while the button's own flag says only whether the
 * pointer is over it now, and ClearPress resets both.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    const Ref<T> ref(&item);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

// Also sweeps out entries whose object is gone, so the list does not gather dead references.
template <typename T>
void RemoveWithDead(std::vector<Ref<T>>& list, const T& item) {
    const Handle h = item.handle();
    std::erase_if(list, [h](const Ref<T>& r) { return r.handle() == h || !r; });
}

bool Covers(const Component& c, glm::vec2 point) {
    const GameObject& o = c.gameObject();
    return c.isActiveAndEnabled() && Canvas::Shows(o) && RectTransform::ScreenRectOf(o).Contains(point);
}

bool Clickable(const Button& b) { return b.isActiveAndEnabled() && b.interactable; }

}  // namespace

EventSystem& EventSystem::Current() { return Engine::Current().GetSystem<EventSystem>(); }

void EventSystem::Register(Button& button) { AddOnce(buttons_, button); }

void EventSystem::Unregister(Button& button) {
    // A button that is disabled while held loses its press, so the later release cannot click it.
    if (pressed_ == &button) ClearPress();
    RemoveWithDead(buttons_, button);
}

void EventSystem::Register(Image& image) { AddOnce(images_, image); }

void EventSystem::Unregister(Image& image) { RemoveWithDead(images_, image); }

void EventSystem::BeforeUpdate(float /*deltaTime*/) {
    const InputState& input = Engine::Current().input();
    // The keyboard's finger walks and taps the game; buttons answer Enter and Escape instead.
    if (input.pressFromKeys()) return;
    const glm::vec2 point = input.position();
    // Both edges in one frame: still held means the release came first (a second tap).
    const bool releaseFirst = input.down() && input.up() && input.held();
    if (releaseFirst) Release(point);
    if (input.down()) Press(point);
    // A down and an up in one frame with nothing held is a whole tap: Press and this Release run
    // in turn at the same point.
    if (input.up() && !releaseFirst) Release(point);
    if (input.held() && pressed_) TrackPressedLook(point);
}

// A press begun in the old scene must not end as a click in the next one.
void EventSystem::BeforeSceneUnload() { ClearPress(); }

const Component* EventSystem::TopmostAt(glm::vec2 point) const {
    const Component* top = nullptr;
    std::optional<DrawOrder> topOrder;
    auto consider = [&](const Component& c) {
        if (!Covers(c, point)) return;
        // Building the order walks the parents and fills a path, so it is left until the element
        // is known to cover the point.
        DrawOrder order = DrawOrder::Of(c.gameObject());
        // Later in the list wins ties: an image and a button on one object resolve alike.
        if (!topOrder || !(order < *topOrder)) {
            top = &c;
            topOrder = std::move(order);
        }
    };
    for (const Ref<Image>& r : images_)
        if (const Image* image = r.get(); image && image->raycastTarget) consider(*image);
    for (const Ref<Button>& r : buttons_)
        if (const Button* button = r.get()) consider(*button);
    return top;
}

// An image inside a button, such as its icon, leads up to that button. The search ends at the
// nearest button: if that one is not interactable the result is nullptr, even with a clickable
// button further up.
Button* EventSystem::ButtonAt(glm::vec2 screenPoint) const {
    const Component* top = TopmostAt(screenPoint);
    if (!top) return nullptr;
    Button* button = top->gameObject().GetComponentInParent<Button>();
    return button && Clickable(*button) ? button : nullptr;
}

Button* EventSystem::pressedButton() const { return pressed_.get(); }

bool EventSystem::IsOverUi(glm::vec2 screenPoint) const { return TopmostAt(screenPoint) != nullptr; }

void EventSystem::Press(glm::vec2 point) {
    ClearPress();
    if (Button* button = ButtonAt(point)) {
        pressed_ = button;
        button->pressed_ = true;
    }
}

void EventSystem::Release(glm::vec2 point) {
    Button* button = pressed_.get();
    // Clearing comes before the click, so listeners already see no press in progress; the button
    // is read first because clearing empties pressed_. ButtonAt then checks afresh, so a button
    // made non-interactable while held does not fire.
    ClearPress();
    if (button && ButtonAt(point) == button) button->onClick.Invoke();
}

void EventSystem::TrackPressedLook(glm::vec2 point) {
    // Changes only the look. pressed_ stays set when the pointer wanders off, so coming back shows
    // the button as pressed again.
    if (Button* button = pressed_.get()) button->pressed_ = ButtonAt(point) == button;
}

void EventSystem::ClearPress() {
    if (Button* button = pressed_.get()) button->pressed_ = false;
    pressed_ = nullptr;
}

// No hit test is made, so a button covered by another, or on a disabled canvas, still runs.
bool EventSystem::ClickButton(Button& button) {
    if (!Clickable(button)) return false;
    button.onClick.Invoke();
    return true;
}

Button* EventSystem::FindButton(std::string_view nameOrPathEnd) const {
    Button* best = nullptr;
    DrawOrder bestOrder;
    for (const Ref<Button>& r : buttons_) {
        Button* button = r.get();
        if (!button || !button->isActiveAndEnabled() || !button->gameObject().MatchesPath(nameOrPathEnd)) continue;
        DrawOrder order = DrawOrder::Of(button->gameObject());
        // Hierarchy order as FindObject searches: the active scene before persistent objects.
        order.sortingOrder = 0;
        // Negating turns the active scene's 1 into -1 and leaves persistent objects at 0, so the
        // smallest order is the active scene's first match. Buttons that are not interactable can
        // be returned too.
        order.sceneRank = -order.sceneRank;
        if (!best || order < bestOrder) {
            best = button;
            bestOrder = std::move(order);
        }
    }
    return best;
}

glm::vec2 EventSystem::ButtonCentre(const Button& button) {
    return RectTransform::ScreenRectOf(button.gameObject()).centre();
}

}  // namespace engine
