#include "content/level/LevelJsonParser.h"

#include <optional>
#include <set>
#include <vector>

#include "content/level/LevelFileError.h"
#include "content/level/TrackItemTypes.h"

namespace {
// One open object or list while parsing, to say where a repeated key sits.
struct OpenValue {
    bool isList = false;
    std::size_t elements = 0;    // lists: elements begun so far
    std::string key;             // objects: the key being read
    std::set<std::string> keys;  // objects: keys seen so far
};

struct RepeatedKey {
    std::string key;
    std::optional<std::size_t> item;  // index in "items" when the key is inside an item
};

class RepeatedKeyFinder {
public:
    bool OnEvent(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                CountElement();
                open_.push_back({event == E::array_start, 0, {}, {}});
                break;
            case E::object_end:
            case E::array_end:
                if (!open_.empty()) open_.pop_back();
                break;
            case E::key:
                OnKey(parsed.get<std::string>());
                break;
            case E::value:
                CountElement();
                break;
        }
        return true;
    }
    const std::optional<RepeatedKey>& first() const { return first_; }

private:
    void CountElement() {
        if (!open_.empty() && open_.back().isList) ++open_.back().elements;
    }
    void OnKey(const std::string& key) {
        if (open_.empty()) return;
        auto& object = open_.back();
        object.key = key;
        if (object.keys.insert(key).second || first_) return;
        first_ = RepeatedKey{key, std::nullopt};
        // The file's top level, its "items" list, then the item itself.
        if (open_.size() == 3 && open_[1].isList && open_[0].key == "items") first_->item = open_[1].elements - 1;
    }

    std::vector<OpenValue> open_;
    std::optional<RepeatedKey> first_;
};

// "file: item 3 (burger)" when the item names a known type, else "file: item 3".
std::string ItemLabel(const nlohmann::json& root, const std::string& file, std::size_t index) {
    const std::string unnamed = file + ": item " + std::to_string(index);
    // A repeated "items" may have replaced the list the repeated key was found in.
    const auto items = root.find("items");
    if (items == root.end() || !items->is_array() || index >= items->size() || !(*items)[index].is_object())
        return unnamed;
    const auto& entry = (*items)[index];
    const auto type = entry.find("item");
    if (type != entry.end() && type->is_string())
        if (const auto* info = FindTrackItemType(type->get<std::string>())) return ItemPlace(file, index, info->type);
    return unnamed;
}

// nlohmann's what() starts with "[json.exception.parse_error.101] "; the rest reads well.
std::string WithoutExceptionTag(const std::string& what) {
    const auto end = what.find("] ");
    return what.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
}
}  // namespace

nlohmann::json ParseLevelJson(const std::string& text, const std::string& file) {
    // The JSON reader takes a NUL byte for the end of the text and would ignore what follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        throw LevelFileError(file + ": holds a NUL byte at byte " + std::to_string(nul) + "; a level file is text");
    RepeatedKeyFinder finder;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text, [&finder](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            return finder.OnEvent(event, parsed);
        });
    } catch (const nlohmann::json::parse_error& error) {
        throw LevelFileError(file + ": malformed JSON at byte " + std::to_string(error.byte) + ": " +
                             WithoutExceptionTag(error.what()));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for a double ends the parse with no byte position.
        throw LevelFileError(file + ": malformed JSON: " + WithoutExceptionTag(error.what()));
    }
    if (const auto& repeated = finder.first()) {
        std::string place = file;
        if (repeated->item) place = ItemLabel(root, file, *repeated->item);
        FailField(place, repeated->key, "is given twice in one object; only one value can hold");
    }
    return root;
}
