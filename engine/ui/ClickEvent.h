#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// The listeners a button calls when clicked. Each listener runs guarded: one that throws is
// logged and the others still run. Listeners added or removed during a call take effect on
// the next call.
class ClickEvent {
public:
    using ListenerId = std::size_t;

    // Returns an id for RemoveListener; an empty function is refused (id 0) with an error.
    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    void Invoke() const;
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
