#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/StoredValue.h"

namespace engine {

class PrefsDatabase;

// Everything the game remembers between launches: a map from string keys to int, float or string
// values. Reads come from memory; writes are visible at once and reach the database in one
// transaction per frame (CommitFrame), or durably at once (Save). Used from the game loop's thread only.
class SettingsStore {
public:
    // A store kept only in memory (tests): same behaviour, no file.
    static std::unique_ptr<SettingsStore> InMemory();
    // Opens or creates <dataDir>/progress.db. A damaged database (or anything but a regular file in
    // its place) is moved aside (one warning names both paths) and the store starts empty; log files
    // without their database are kept aside too. Returns nullptr with *error set when the folder is
    // unusable, or the database is healthy but cannot be used now (held by another process,
    // read-only, a failing disk): such a file is never moved.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& dataDir, std::string* error);
    ~SettingsStore();  // commits pending writes durably
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key that is absent or stored as another kind reads as the default.
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, const std::string& defaultValue) const;
    // Writing a key as another kind replaces it. A non-finite float is refused with an error line.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // End of frame: pending writes in one transaction; nothing at all when nothing changed. After a
    // failed save every frame tries again, with everything still pending.
    void CommitFrame();
    // Pending writes now, fsync'd, plus any earlier commits not yet on disk. False when progress is
    // only in memory, with *why (one sentence) saying what was not saved and why.
    bool Save(std::string* why = nullptr);
    // Forgets every key but those in `keep`, on disk in one durable transaction and then in
    // memory. False with *why when the disk refused it: then nothing at all has changed.
    bool ClearAllBut(const KeySet& keep, std::string* why);
    bool HasPendingWrites() const { return !pending_.empty(); }
    // The last attempt to save failed: changes since then live only in memory (the player is told).
    bool savingFails() const { return failedCommits_ > 0; }
    std::string ToJson() const;
    const std::filesystem::path& path() const { return path_; }

private:
    SettingsStore(std::filesystem::path path, std::unique_ptr<PrefsDatabase> database, PrefsMap values);
    const StoredValue* Find(std::string_view key) const;
    void Write(std::string_view key, StoredValue value);
    bool CommitPending(bool durable);
    bool SyncEarlierCommits();
    bool ReportCommit(bool ok, const std::string& error);

    std::filesystem::path path_;
    std::unique_ptr<PrefsDatabase> database_;  // null for an in-memory store
    PrefsMap values_;
    KeySet pending_;
    int failedCommits_ = 0;  // consecutive; only the first of a run is logged
    std::string lastError_;
    bool durableOwed_ = false;  // a failed Save is retried durably
};

}  // namespace engine
