/*
 * Keeps settings in a memory map backed by a database file. Open sets aside orphan logs or a
 * damaged file and loads the rows; from then on the getters read only the map. Setters go through
 * Write, which updates the map and records the key in a pending set. CommitFrame and Save hand
 * that set to the database, and keys leave it only when a commit or ClearAllBut succeeds. Commit
 * and sync results pass through ReportCommit, which keeps the failure count that makes an
 * otherwise idle frame retry.
 */
#include "engine/store/SettingsStore.h"

#include <cmath>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PrefsDatabase.h"
#include "engine/store/PrefsJson.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabaseName = "progress.db";
constexpr std::size_t kSkippedKeysNamed = 5;

// Built by appending: GCC 12 gives a false -Wrestrict for "'" + string at -O2.
std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

void WarnAboutSkippedRows(const fs::path& file, const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    // The count covers all the keys but the names stop at the limit: seven skipped rows give five
    // names and then "and 2 more".
    std::string message = "Settings database " + Quoted(file) + ": skipped " + std::to_string(keys.size()) +
                          " row(s) of an unknown kind or whose value does not fit their kind:";
    for (std::size_t i = 0; i < keys.size() && i < kSkippedKeysNamed; ++i)
        message += (i == 0 ? " " : ", ") + QuotedForLog(keys[i]);
    if (keys.size() > kSkippedKeysNamed) message += " and " + std::to_string(keys.size() - kSkippedKeysNamed) + " more";
    Log::Warning(message + ".");
}

}  // namespace

SettingsStore::SettingsStore(fs::path path, std::unique_ptr<PrefsDatabase> database, PrefsMap values)
    : path_(std::move(path)), database_(std::move(database)), values_(std::move(values)) {}

// Nobody receives a failure here: it shows only as ReportCommit's log line, and only when the
// attempt before it had not failed too.
SettingsStore::~SettingsStore() { Save(); }

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    // make_unique cannot reach the private constructor. With a null database, commits and syncs
    // count as successes.
    return std::unique_ptr<SettingsStore>(new SettingsStore({}, nullptr, {}));
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& dataDir, std::string* error) {
    std::string unused;
    // Lets every step below write its message without checking the pointer.
    if (error == nullptr) error = &unused;
    if (!PrepareDataFolder(dataDir, error)) return nullptr;

    const fs::path file = dataDir / kDatabaseName;
    // Logs without their database would be replayed into, or deleted by, a fresh one: keep them.
    if (std::optional<fs::path> logs = MoveOrphanLogsAside(file, error)) {
        Log::Warning("Settings database log files were found without " + Quoted(file) + "; moved them to " +
                     Quoted(*logs) + " and started with an empty store.");
    } else if (!error->empty()) {
        // No path returned can mean either that there were no logs or that moving them failed;
        // only text in *error tells the two apart.
        return nullptr;
    }
    std::error_code ec;
    // Asked before the database is opened, because opening may create the file. symlink_status
    // does not follow links, so a dangling link counts as existing, and so does a path whose
    // status cannot be read: both take the careful branches below.
    const bool existed = fs::symlink_status(file, ec).type() != fs::file_type::not_found;
    PrefsContents contents;
    PrefsOpenFailure failure;
    std::unique_ptr<PrefsDatabase> database = PrefsDatabase::Open(file, &contents, &failure);
    if (!database && failure.locked) {
        // Held by another process is not damage: leave the file alone.
        *error = "The settings database " + Quoted(file) + " is in use by another process (" + failure.reason + ").";
        return nullptr;
    }
    if (!database && existed && !failure.damaged) {
        // A healthy file that cannot be written (read-only, a full or failing disk) is kept as it is.
        *error = "Progress cannot be saved: the settings database " + Quoted(file) + " cannot be used (" +
                 failure.reason + ").";
        return nullptr;
    }
    if (!database && existed) {
        // Only an existing, damaged file gets here. If it cannot be moved, the open fails rather
        // than overwrite it.
        std::optional<fs::path> movedTo = MoveDatabaseAside(file, error);
        if (!movedTo) return nullptr;
        Log::Warning("Settings database " + Quoted(file) + " could not be used (" + failure.reason + "); moved it to " +
                     Quoted(*movedTo) + " and started with an empty store.");
        // Drops whatever the failed open may have left, so that nothing from the damaged file
        // mixes into the fresh store.
        contents = {};
        database = PrefsDatabase::Open(file, &contents, &failure);
    }
    // Reached when no file existed and creating one failed, or when the second open after the move
    // failed.
    if (!database) {
        *error = "Cannot create the settings database " + Quoted(file) + ": " + failure.reason + ".";
        return nullptr;
    }
    WarnAboutSkippedRows(file, contents.skippedKeys);
    return std::unique_ptr<SettingsStore>(new SettingsStore(file, std::move(database), std::move(contents.values)));
}

// The pointer aims into values_. Writing other keys leaves it valid, since map nodes do not move,
// but ClearAllBut replaces the whole map.
const StoredValue* SettingsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const StoredValue* value = Find(key);
    // get_if gives null for another kind and nothing is converted: a key holding the float 2.0
    // reads here as the default, not as 2.
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const StoredValue* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, const std::string& defaultValue) const {
    const StoredValue* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) { Write(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL and JSON has neither NaN nor infinity: such a value could not be kept.
    if (!std::isfinite(value)) {
        Log::Error("Settings store: refused a non-finite value for the float key " + QuotedForLog(key) +
                   "; the key keeps its previous value.");
        return;
    }
    Write(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void SettingsStore::Write(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Levels write back values they just read; an unchanged value costs no database write.
        if (SameStoredValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    // The set holds keys, not values, so a key written ten times in a frame is committed once,
    // with the value the map has by then. Looking it up first avoids building a string for a key
    // that is already pending.
    if (pending_.find(key) == pending_.end()) pending_.emplace(key);
}

void SettingsStore::CommitFrame() {
    // pending_ can be empty while failures are counted: a failed sync leaves no keys behind but
    // still has to be repeated.
    if (!pending_.empty())
        CommitPending(durableOwed_);
    else if (failedCommits_ > 0)
        SyncEarlierCommits();
}

bool SettingsStore::Save(std::string* why) {
    // Set before the attempt and cleared only by a success in ReportCommit, so after a failed save
    // the retries made by CommitFrame are durable too.
    durableOwed_ = true;
    // With nothing pending there may still be earlier frame commits that were not made durable,
    // hence the sync.
    const bool saved = pending_.empty() ? SyncEarlierCommits() : CommitPending(true);
    if (!saved && why)
        *why = "progress could not be saved to " + Quoted(path_) + " (" + lastError_ + "); " +
               (pending_.empty() ? std::string("the latest changes may not be on disk")
                                 : std::to_string(pending_.size()) + " changed setting(s) were not saved") +
               ".";
    return saved;
}

bool SettingsStore::CommitPending(bool durable) {
    std::string error;
    bool ok = database_ == nullptr || database_->Commit(pending_, values_, durable, &error);
    // A failure leaves the set whole, so the next attempt covers the same keys plus any changed
    // since, and ReportCommit can log how many are waiting.
    if (ok) pending_.clear();
    return ReportCommit(ok, error);
}

bool SettingsStore::ClearAllBut(const KeySet& keep, std::string* why) {
    // The survivors are copied first, the disk is changed next and memory last, so a refused write
    // leaves both as they were. Keys in keep that are not stored are skipped. Unlike in Save, why
    // must not be null.
    PrefsMap kept;
    for (const std::string& key : keep)
        if (const auto it = values_.find(key); it != values_.end()) kept.emplace(key, it->second);
    std::string error;
    if (database_ && !database_->ReplaceAll(kept, &error)) {
        *why = "the saved progress in " + Quoted(path_) + " could not be reset (" + error + "); nothing was changed";
        return false;
    }
    values_ = std::move(kept);
    // Kept keys went to disk with their current values and the others are gone, so no earlier
    // write is still owed.
    pending_.clear();
    return ReportCommit(true, {});
}

bool SettingsStore::SyncEarlierCommits() {
    std::string error;
    return ReportCommit(database_ == nullptr || database_->Sync(&error), error);
}

bool SettingsStore::ReportCommit(bool ok, const std::string& error) {
    if (ok) {
        // Three failed attempts followed by a success give one error line and then this one, with
        // the count 3.
        if (failedCommits_ > 0)
            Log::Info("Settings store: saved to " + Quoted(path_) + " again after " + std::to_string(failedCommits_) +
                      " failed attempt(s).");
        failedCommits_ = 0;
        durableOwed_ = false;
        return true;
    }
    // Updated on every failure, though only the first is logged, so that Save can quote the latest
    // reason.
    lastError_ = error;
    // A full disk fails every frame; one line per run of failures keeps the log readable.
    if (failedCommits_++ == 0)
        Log::Error("Settings store: could not save " + std::to_string(pending_.size()) + " changed setting(s) to " +
                   Quoted(path_) + " (" + error + "); they stay in memory and saving is retried every frame.");
    return false;
}

std::string SettingsStore::ToJson() const { return PrefsToJson(values_); }

}  // namespace engine
