/*
 * Turns a level's JSON text into a LevelDescription, or into a result that holds one line of
 * error. LoadLevelFile checks the file's size and hands its text to ParseLevelText, which runs the
 * JSON parser and then ReadLevel. ReadLevel takes the kind flags first, because they decide
 * whether the rest is read as a fight without a track or as a run with items, and validates the
 * whole level last. Faults travel up as exceptions, and ParseLevelText turns them into the error
 * text. LoadLevelFileKept puts a process-wide cache, guarded by a mutex, in front of this path.
 */
#include "content/level/LevelLoader.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "content/level/LevelFieldReader.h"
#include "content/level/LevelFileError.h"
#include "content/level/LevelJsonParser.h"
#include "content/level/LevelRules.h"
#include "content/level/LevelValidator.h"
#include "content/level/TrackItemReader.h"
#include "content/level/TrackItemTypes.h"

namespace {
using namespace LevelRules;

constexpr std::uintmax_t kMaxFileBytes = 1 << 20;  // a level is a few kilobytes

void ReadKindFlags(LevelFieldReader& fields, LevelDescription& level) {
    level.onlyFighting = fields.Bool("onlyFighting", false);
    level.isBonus = fields.Bool("isBonus", false);
    level.isFlying = fields.Bool("isFlying", false);
    // The bools add up as integers, so two flags give 2. If isFlying is not set, the pair can only
    // be onlyFighting and isBonus, which is why isBonus is then the field named.
    if (level.onlyFighting + level.isBonus + level.isFlying > 1)
        fields.Fail(level.isFlying ? "isFlying" : "isBonus",
                    "is set together with another kind flag: a level is fight-only, bonus fight or fly bonus, "
                    "not two of them");
}

std::string KindName(LevelKind kind) {
    return kind == LevelKind::fightOnly ? "fight-only level (\"onlyFighting\")" : "bonus fight level (\"isBonus\")";
}

// Fight-only and bonus fight levels have no run: no track and no items.
void ReadFightLevel(LevelFieldReader& fields, const nlohmann::json& root, LevelDescription& level) {
    for (const char* key : {"trackLength", "groundWidth", "finishZ"})
        if (fields.Has(key)) fields.Fail(key, "is given, but a " + KindName(level.kind()) + " has no run");
    if (!fields.Has("items")) return;
    const auto& items = root["items"];
    if (!items.is_array()) fields.Fail("items", "must be a list, not " + std::string(JsonKindName(items)));
    if (items.empty()) return;
    // Read only to name the item's type in the message; a malformed first item is reported by
    // ReadTrackItem itself instead.
    const TrackItem first = ReadTrackItem(items[0], level.file, 0);
    FailField(ItemPlace(level.file, 0, first.type), "item",
              "is placed, but a " + KindName(level.kind()) + " has no track items");
}

void ReadRunLevel(LevelFieldReader& fields, const nlohmann::json& root, LevelDescription& level) {
    // Comes before finishZ, whose upper limit is the track length read here.
    level.trackLength = fields.RequiredNumber("trackLength", {0.0, maxTrackLength, true});
    level.groundWidth = fields.Number("groundWidth", defaultGroundWidth, {minGroundWidth, maxGroundWidth});
    if (level.kind() == LevelKind::normal)
        level.finishZ = fields.RequiredNumber("finishZ", {0.0, level.trackLength, true});
    else if (fields.Has("finishZ"))
        fields.Fail("finishZ", "is given, but a fly bonus level ends at its launch zone, not at a finish line");
    if (!fields.Has("items")) fields.Fail("items", "is missing (the list of track items)");
    const auto& items = root["items"];
    if (!items.is_array()) fields.Fail("items", "must be a list, not " + std::string(JsonKindName(items)));
    for (std::size_t i = 0; i < items.size(); ++i) level.items.push_back(ReadTrackItem(items[i], level.file, i));
}

LevelDescription ReadLevel(const nlohmann::json& root, const std::string& file) {
    if (!root.is_object())
        throw LevelFileError(file + ": must hold one JSON object, not " + std::string(JsonKindName(root)));
    LevelDescription level;
    level.file = file;
    LevelFieldReader fields(root, file);
    // Checked apart because Integer gets a default: without this line a file with no format would
    // pass as the current one.
    if (!fields.Has("format")) fields.Fail("format", "is missing (" + std::to_string(formatVersion) + ")");
    fields.Integer("format", formatVersion, formatVersion, formatVersion);
    // The text is dropped; asking for it lets a file carry a note without RejectUnknown objecting.
    fields.Text("note", "");
    ReadKindFlags(fields, level);
    if (level.kind() == LevelKind::fightOnly || level.kind() == LevelKind::bonus)
        ReadFightLevel(fields, root, level);
    else
        ReadRunLevel(fields, root, level);
    // Has to follow the last field read, or fields still to be read would count as unknown.
    fields.RejectUnknown();
    ValidateLevel(level);
    return level;
}
}  // namespace

LevelLoadResult ParseLevelText(const std::string& text, const std::string& file) {
    LevelLoadResult result;
    try {
        // The level is set only if ReadLevel returns, so after a throw it stays empty and ok() is
        // false.
        result.level = ReadLevel(ParseLevelJson(text, file), file);
    } catch (const LevelFileError& error) {
        result.error = error.what();
    } catch (const std::exception& error) {
        // Anything else is a fault of ours, still reported as a bad file rather than a crash.
        result.error = file + ": cannot be read: " + error.what();
    }
    return result;
}

LevelLoadResult LoadLevelFile(const std::filesystem::path& path) {
    const std::string file = path.string();
    std::error_code ec;
    // A missing path, a folder and a failed query all give false here, so they share one message.
    if (!std::filesystem::is_regular_file(path, ec)) return {std::nullopt, file + ": no such level file"};
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec) return {std::nullopt, file + ": cannot be read: " + ec.message()};
    if (bytes > kMaxFileBytes)
        return {std::nullopt, file + ": is " + std::to_string(bytes) + " bytes, too large for a level file"};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that did not open. An empty file sets the fail bit on `text`, not on `in`, so
    // it goes on to the parser as an empty string.
    if (!in) return {std::nullopt, file + ": cannot be read"};
    return ParseLevelText(text.str(), file);
}

LevelLoadResult LoadLevelFileKept(const std::filesystem::path& path) {
    struct Kept {
        std::uintmax_t bytes;
        std::filesystem::file_time_type written;
        LevelLoadResult result;
    };
    static std::mutex guard;
    static std::map<std::filesystem::path, Kept> kept;
    std::error_code sizeError, timeError;
    // Size and time are taken before the file is read. If it is rewritten in between, the entry
    // keeps the older stamp and the next call reads the file again.
    const std::uintmax_t bytes = std::filesystem::file_size(path, sizeError);
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, timeError);
    // Without a stamp there is nothing to compare, so the plain load supplies the error and
    // nothing is kept.
    if (sizeError || timeError) return LoadLevelFile(path);
    // Held through the load as well, so two threads asking for the same new level parse it once.
    // Failed results are kept too, until the file's stamp changes.
    const std::lock_guard<std::mutex> lock(guard);
    if (auto it = kept.find(path); it != kept.end() && it->second.bytes == bytes && it->second.written == written)
        return it->second.result;
    LevelLoadResult result = LoadLevelFile(path);
    kept.insert_or_assign(path, Kept{bytes, written, result});
    return result;
}
