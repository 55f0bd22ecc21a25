#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Creates the data folder when missing and checks that files can be made in it. On failure
// returns false and sets *error to one sentence naming the folder.
bool PrepareDataFolder(const std::filesystem::path& folder, std::string* error);

// Renames a database that cannot be used (and its -wal and -shm files) to
// "<file>.corrupt-<unix seconds>[-N]", never replacing an existing file. Returns the new path of
// the database, or nothing with *error set.
std::optional<std::filesystem::path> MoveDatabaseAside(const std::filesystem::path& file, std::string* error);

// For -wal and -shm files left without their database: renames them to
// "<file>.orphan-<unix seconds>[-N]-wal" (and -shm) so that a fresh database neither replays nor
// deletes them. Returns the new name of the moved log (the -wal when there is one), nothing when
// there was none, or nothing with *error set.
std::optional<std::filesystem::path> MoveOrphanLogsAside(const std::filesystem::path& file, std::string* error);

// "a FIFO", "a directory", ... when something other than a regular file (after symlinks) is at
// `path`; nothing when it is a regular file or absent.
std::optional<std::string> NonRegularKind(const std::filesystem::path& path);

}  // namespace engine
