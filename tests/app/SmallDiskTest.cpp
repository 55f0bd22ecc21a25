// The game on a real, small file system (a tmpfs; needs root, skipped otherwise).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/app/SpawnedGame.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// A tmpfs of `size` mounted on a fresh folder while it lives.
class SmallDisk {
public:
    explicit SmallDisk(const char* size) : dir_(MakeTempFolder()) {
        const std::string options = std::string("size=") + size;
        if (geteuid() != 0) {
            why_ = "mounting a small file system needs root";
        } else if (mount("tmpfs", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (why_.empty()) umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& unusable() const { return why_; }
    std::string data() const { return dir_ + "/data"; }
    // Takes whatever space is left, in pages, until `stop` is set; each pass after the first
    // takes what the game gave back since.
    void KeepFull(const std::atomic<bool>& stop) const {
        std::ofstream filler(dir_ + "/filler", std::ios::binary | std::ios::app);
        const std::string page(4096, 'x');
        while (!stop) {
            filler.clear();
            while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) && filler.flush()) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Fill(std::int64_t leaveBytes) const {
        const fs::space_info space = fs::space(dir_);
        std::ofstream filler(dir_ + "/filler", std::ios::binary);
        const std::string chunk(4096, 'x');
        for (std::int64_t left = static_cast<std::int64_t>(space.available) - leaveBytes; left > 0; left -= 4096)
            filler.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    void Free() const { fs::remove(dir_ + "/filler"); }

private:
    std::string dir_;
    std::string why_;
};

int StoredLevel(const std::string& data) {
    const ProgramResult r = RunProgram(BELLYBASH_BINARY, {"--dump-store", "--data-dir", data});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json store = nlohmann::json::parse(r.out, nullptr, false);
    return store.is_object() ? store.value("levelnumber", 1) : -1;
}

std::string LastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

}  // namespace

// The store's log stays small: a long session fits in well under a megabyte.
TEST(SmallDisk, ALongSessionIsSavedInAFewHundredKilobytes) {
    SmallDisk disk("3m");
    if (!disk.unusable().empty()) GTEST_SKIP() << disk.unusable();
    disk.Fill(640 * 1024);
    const ProgramResult r =
        RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay", "--levels", "30", "--data-dir", disk.data()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("could not"), std::string::npos) << r.err;
    EXPECT_EQ(StoredLevel(disk.data()), 31);
}

// Another program keeps the disk full from the first level on: the game either saved all it
// played after all, or it ends with a failure and says why in its last line. Never a silent loss.
TEST(SmallDisk, ADiskKeptFullNeverEndsAsASilentSuccess) {
    SmallDisk disk("3m");
    if (!disk.unusable().empty()) GTEST_SKIP() << disk.unusable();
    const std::string errors = MakeTempFolder() + "/stderr.txt";
    SpawnedGame game({"--headless", "--autoplay", "--levels", "4", "--print-events", "--data-dir", disk.data()},
                     SpawnedGame::Output::Capture, errors);
    ASSERT_TRUE(game.running());
    std::optional<std::string> line;
    while ((line = game.NextLine(std::chrono::seconds(60))) && line->find("\"type\":\"level\"") == std::string::npos) {
    }
    ASSERT_TRUE(line) << "the first level never ended";
    std::atomic<bool> stop{false};
    std::thread filler([&] { disk.KeepFull(stop); });
    std::string rest;
    while ((line = game.NextLine(std::chrono::seconds(60)))) rest += *line + "\n";
    const SpawnedGame::Ended ended = game.Stop(std::chrono::seconds(10));
    stop = true;
    filler.join();
    disk.Free();

    std::ifstream in(errors);
    const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (ended.exitCode == 0) {
        EXPECT_EQ(StoredLevel(disk.data()), 5) << err;
    } else {
        EXPECT_EQ(ended.exitCode, 2) << err;
        EXPECT_NE(LastLine(err).find("bellybash: progress could not be saved to '" + disk.data()), std::string::npos)
            << err;
    }
}
