/*
 * Checks a folder of level files, writing problems to one stream and a closing summary to the
 * other, and returns an exit code. Names are first sorted into indices that have a scene, indices
 * that have none, and other names, which are ignored. The first group is then loaded file by file,
 * the second counts as bad, and gaps in the range are collected. The shorter overload only decides
 * whether gaps are failures, by comparing the folder with the shipped one.
 */
#include "content/level/CheckLevels.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "content/level/LevelLoader.h"
#include "content/level/LevelPaths.h"
#include "engine/log/Log.h"
#include "game/shell/SceneIndices.h"

namespace {
// The scene index of a file named NN.json, or -1 for any other name.
int IndexOfLevelFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The length is tested first, so the substring and both characters exist. The casts matter
    // because isdigit is undefined for a negative char.
    if (name.size() != 7 || name.substr(2) != ".json" || !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1])))
        return -1;
    // "07.json" gives 0 * 10 + 7 = 7.
    return (name[0] - '0') * 10 + (name[1] - '0');
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // Compares the folders themselves and not their spelling, so a relative path to the shipped
    // folder matches too; an error counts as different.
    return std::filesystem::equivalent(a, b, ec);
}
}  // namespace

int CheckLevels(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
    return CheckLevels(dir, SameFolder(dir, ShippedLevelsDir()), out, err);
}

int CheckLevels(const std::filesystem::path& dir, bool requireAll, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        err << dir.string() << ": no such folder of level files\n";
        return 1;
    }
    std::map<int, std::filesystem::path> found;  // sorted by index for a stable report
    std::vector<std::filesystem::path> outOfRange;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const int index = IndexOfLevelFile(entry.path());
        if (index < 0) continue;
        // 31.json lands in outOfRange and is reported, while a name such as notes.txt was already
        // skipped above.
        if (index < SceneIndices::firstLevel || index > SceneIndices::lastLevel)
            outOfRange.push_back(entry.path());
        else
            found[index] = entry.path();
    }
    // A folder that cannot be opened gives an empty loop and sets `ec`; without this test it would
    // look like a folder with no levels.
    if (ec) {
        err << dir.string() << ": cannot list the folder: " << ec.message() << "\n";
        return 1;
    }

    int bad = 0;
    for (const auto& [index, path] : found) {
        const auto result = LoadLevelFile(path);
        // The comma joins counting and printing into one statement, so both depend on the `if`.
        if (!result.ok()) ++bad, err << engine::EscapeControlCharacters(result.error) << "\n";
    }
    for (const auto& path : outOfRange)
        ++bad, err << engine::EscapeControlCharacters(path.string())
                   << ": no level scene has this index (level files are 02.json to 30.json)\n";

    std::string missing;
    int missingCount = 0;
    for (int index = SceneIndices::firstLevel; index <= SceneIndices::lastLevel; ++index) {
        // A file that failed to load is still in `found`, so it is not also listed as missing.
        if (found.count(index)) continue;
        ++missingCount;
        const auto name = LevelFileName(index).string();
        missing += (missing.empty() ? "" : ", ") + name;
        if (requireAll) err << (dir / name).string() << ": missing\n";
    }

    // Both groups count as checked, which keeps the sum right: 29 good files plus 31.json give 30
    // checked, 29 passed, 1 failed.
    const auto checked = found.size() + outOfRange.size();
    out << dir.string() << ": " << checked << " level files checked, " << (static_cast<int>(checked) - bad)
        << " passed, " << bad << " failed";
    if (missingCount > 0) out << "; missing: " << missing;
    out << "\n";
    // With no files `bad` is 0, so unless all are required the last line would report success.
    if (checked == 0) {
        err << dir.string() << ": holds no level file (02.json to 30.json)\n";
        return 1;
    }
    // Missing files matter only under requireAll: five good files alone return 0 without it and 1
    // with it.
    return bad > 0 || (requireAll && missingCount > 0) ? 1 : 0;
}
