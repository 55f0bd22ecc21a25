// The --check-levels runner over a folder of level files.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "content/level/CheckLevels.h"
#include "content/level/LevelLoader.h"
#include "content/level/LevelPaths.h"

namespace fs = std::filesystem;

namespace {
// A scratch folder, removed with the fixture.
class LevelFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes running at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("bellybash-levels-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Both ends are included, and the copies keep their shipped file names. A file already in the
    // folder makes copy_file throw.
    void CopyShipped(int from, int to) {
        for (int scene = from; scene <= to; ++scene)
            fs::copy_file(LevelFilePath(scene), dir_ / LevelFilePath(scene).filename());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // check reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    int Check(bool requireAll) { return CheckLevels(dir_, requireAll, out_, err_); }

    fs::path dir_;
    // Both streams gather the output of every check in a test until they are reset.
    std::ostringstream out_, err_;
};
}  // namespace

TEST_F(LevelFolder, OneBrokenCopyFailsTheCheckAndIsNamed) {
    CopyShipped(2, 30);
    std::string text;
    {
        // The block closes the file before Write replaces it.
        std::ifstream in(dir_ / "07.json");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto at = text.find("\"treadmill\"");
    ASSERT_NE(at, std::string::npos);
    // 11 is the length of the word with its two quotes. The text stays valid JSON, so it is the
    // item name that fails.
    text.replace(at, 11, "\"tredmill\"");
    Write("07.json", text);

    EXPECT_EQ(CheckLevels(dir_, out_, err_), 1);
    const std::string err = err_.str();
    EXPECT_NE(err.find((dir_ / "07.json").string() + ": item "), std::string::npos) << err;
    EXPECT_NE(err.find("field \"item\" names no item type"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line per bad file: " << err;
    // Scenes 2 to 30 make 29 files, and one of them is broken.
    EXPECT_NE(out_.str().find("29 level files checked, 28 passed, 1 failed"), std::string::npos) << out_.str();
}

TEST_F(LevelFolder, AUserFolderIsCheckedForTheFilesFoundAndListsTheMissingOnes) {
    CopyShipped(2, 4);
    // A file that is not a level must be neither counted nor reported: the total stays 3.
    Write("notes.txt", "not a level");
    EXPECT_EQ(Check(false), 0) << err_.str();
    EXPECT_EQ(err_.str(), "");
    EXPECT_NE(out_.str().find("3 level files checked, 3 passed, 0 failed; missing: 05.json, 06.json"),
              std::string::npos)
        << out_.str();
}

TEST_F(LevelFolder, TheShippedSetNeedsEveryFile) {
    CopyShipped(2, 29);
    // Scene 30 is the one left out. The same gap passes when requireAll is false, as the test
    // above shows with more files missing.
    EXPECT_EQ(Check(true), 1);
    EXPECT_NE(err_.str().find((dir_ / "30.json").string() + ": missing"), std::string::npos) << err_.str();
}

TEST_F(LevelFolder, EmptyFolderAndStrayIndicesFail) {
    EXPECT_EQ(Check(false), 1);
    EXPECT_NE(err_.str().find("holds no level file"), std::string::npos) << err_.str();

    // A good level beside the stray one means the folder is no longer empty, so the failure comes
    // from index 31.
    CopyShipped(2, 2);
    Write("31.json", "{}");
    // Drops the message of the first check, so the next search sees the second one's output alone.
    err_.str("");
    EXPECT_EQ(Check(false), 1);
    EXPECT_NE(err_.str().find("31.json: no level scene has this index"), std::string::npos) << err_.str();
}

TEST_F(LevelFolder, MissingFolderAndUnreadableFilesGiveOneLine) {
    EXPECT_EQ(CheckLevels(dir_ / "nowhere", out_, err_), 1);
    EXPECT_EQ(err_.str(), (dir_ / "nowhere").string() + ": no such folder of level files\n");

    const auto missing = LoadLevelFile(dir_ / "02.json");
    EXPECT_EQ(missing.error, (dir_ / "02.json").string() + ": no such level file");
    // A folder bearing a level's name exists but is no file to read, and gets the same message as
    // an absent one.
    fs::create_directory(dir_ / "03.json");
    EXPECT_EQ(LoadLevelFile(dir_ / "03.json").error, (dir_ / "03.json").string() + ": no such level file");
}
