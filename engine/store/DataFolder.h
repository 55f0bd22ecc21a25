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

}  // namespace engine
