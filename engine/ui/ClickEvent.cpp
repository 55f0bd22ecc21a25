/*
 * Keeps a list of callbacks under increasing ids and calls them in the order they were added.
 */
#include "engine/ui/ClickEvent.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace engine {

ClickEvent::ListenerId ClickEvent::AddListener(std::function<void()> listener) {
    if (!listener) {
        Log::Error("ClickEvent: an empty listener was not added");
        return 0;
    }
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void ClickEvent::RemoveListener(ListenerId id) {
    // Ids start at 1 and are not reused when listeners go, so the 0 from a refused listener, or an
    // id already removed, matches nothing here.
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void ClickEvent::RemoveAllListeners() { listeners_.clear(); }

void ClickEvent::Invoke() const {
    // A copy: a listener may rebind the button it was called from.
    const std::vector<Listener> calls = listeners_;
    for (const Listener& l : calls) Guarded("button click", l.call);
}

}  // namespace engine
