#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

// Handlers keyed by subscription id. Raising calls them in subscription order, each guarded so
// one failing handler does not stop the rest; a handler removed (or added) while an event is
// being raised is not called for that event.
template <typename Arg>
class HandlerList {
public:
    using Handler = std::function<void(Arg)>;

    void Add(int id, Handler handler) { entries_.emplace_back(id, std::move(handler)); }

    bool Remove(int id) {
        auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
        if (found == entries_.end()) return false;
        entries_.erase(found);
        return true;
    }

    void Raise(Arg value, const char* what) const {
        std::vector<int> ids;
        ids.reserve(entries_.size());
        for (const Entry& e : entries_) ids.push_back(e.first);
        for (int id : ids) {
            auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
            if (found == entries_.end() || !found->second) continue;
            Handler handler = found->second;  // a copy: the handler may unsubscribe itself
            Guarded(what, [&] { handler(value); });
        }
    }

    std::size_t size() const { return entries_.size(); }

private:
    using Entry = std::pair<int, Handler>;
    std::vector<Entry> entries_;
};

}  // namespace engine
