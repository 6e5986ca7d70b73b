// What the game stores survives it being killed at any moment, a second game on the same folder,
// a full disk and a read-only folder: every file that is there parses and holds whole values, old
// or new, and a bad one is kept aside while the game starts from defaults.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "interaction/paint/gallery.h"
#include "platform/backend/pixel_image.h"
#include "platform/store/settings.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace td {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path gameBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "tinyday"; }

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 60;  // each run starts several times slower under the sanitizers
constexpr int kLongestRunMs = 1500;
#else
constexpr int kKills = 200;
constexpr int kLongestRunMs = 300;
#endif

// The game on `dataDir` running `script`, its output kept in `log`.
pid_t startGame(const fs::path& dataDir, const fs::path& script, const fs::path& log, int seed = 1) {
    const std::string bin = gameBinary().string(), data = dataDir.string(), scr = script.string(), s = std::to_string(seed);
    pid_t pid = ::fork();
    if (pid == 0) {
        int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        ::execl(bin.c_str(), bin.c_str(), "--headless", "--data-dir", data.c_str(), "--seed", s.c_str(), "--script", scr.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The colouring page, painted and saved again and again, with two settings written around each
// save: "a" then "b", both the same count, which goes on from `from`.
void writeBusyScript(const fs::path& file, int from, int rounds) {
    std::ofstream out(file);
    out << "load 7.1.MiniGame_5\nwait 0.2\n";
    for (int i = 0; i < rounds; ++i)
        out << "set setting a " << from + i << "\nset setting b " << from + i << "\npress Canvas/Palette/Swatch" << i % 12
            << "\ntap -2.89 2.09\npress Canvas/Tools/Save\n";
}

// Kills the game hundreds of times while it writes settings and saves pictures. After each kill
// the settings file parses and holds a whole write (b is a or one behind it) no older than the
// last, and every picture in the gallery reads as a whole PNG.
TEST(StoreSafety, KilledAtRandomMomentsWhileWritingEveryFileIsWholeOldOrNew) {
    testing::TempDir dir("kill");
    fs::create_directories(dir.path());
    const fs::path data = dir / "data", script = dir / "busy.tds", log = dir / "game.log";
    std::mt19937 rng(20261224);
    std::uniform_int_distribution<int> delay(1, kLongestRunMs);
    long lastA = -1, lastB = -1;
    int pictures = 0, leftovers = 0, killedWriting = 0;
    for (int round = 0; round < kKills; ++round) {
        writeBusyScript(script, round * 1000, 200);
        pid_t pid = startGame(data, script, log, round);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(rng)));
        ::kill(pid, SIGKILL);
        const int status = waitFor(pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended by itself: " << readAll(log);

        const fs::path settings = data / "settings.json";
        if (fs::exists(settings)) {
            nlohmann::json j = nlohmann::json::parse(readAll(settings), nullptr, false);
            ASSERT_TRUE(j.is_object()) << "round " << round << ": settings.json is torn:\n" << readAll(settings);
            if (j.contains("a")) {
                ASSERT_TRUE(j["a"].is_number_integer()) << j.dump();
                const long a = j["a"].get<long>();
                const long b = j.value("b", -1L);
                // b follows a: both the same, or b still the a before this one (the last of the
                // round before, when this a opens a round).
                EXPECT_TRUE(b == a || b == a - 1 || (a % 1000 == 0 && b == lastB)) << "round " << round << ": " << j.dump();
                EXPECT_GE(a, lastA) << "round " << round << ": an older file came back";
                lastA = a;
                lastB = b;
            }
        }
        for (auto& e : fs::directory_iterator(data)) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << "round " << round << ": a torn file was read";
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0) ++killedWriting;
        }
        for (const std::string& p : paint::Gallery(paint::Gallery::folderIn(data.string())).pictures()) {
            PixelImage img;
            std::string error;
            EXPECT_TRUE(readImageFile(p, img, error)) << "round " << round << ": " << p << ": " << error;
            ++pictures;
        }
        if (fs::is_directory(data / "gallery"))
            for (auto& e : fs::directory_iterator(data / "gallery")) leftovers += e.path().extension() == ".part";
    }
    EXPECT_GT(lastA, 0) << "the game never got to write";
    EXPECT_GT(pictures, 0) << "the game never got to save a picture";
    // The next start finds everything whole and clears what the killed writes left.
    writeBusyScript(script, kKills * 1000, 1);
    EXPECT_EQ(waitFor(startGame(data, script, log)), 0) << readAll(log);
    EXPECT_EQ(readAll(log).find("corrupt"), std::string::npos) << readAll(log);
    for (auto& e : fs::directory_iterator(data)) EXPECT_NE(e.path().extension(), ".part") << e.path();
    std::printf("kills: %d, settings leftovers seen: %d, picture leftovers seen: %d, pictures read: %d\n", kKills, killedWriting,
                leftovers, pictures);
}

// Two games on one data folder would each write its own idea of the settings: the second says so
// and stops before it writes anything; once the first is gone, a game starts there again.
TEST(StoreSafety, ASecondGameOnTheSameFolderSaysSoAndStops) {
    testing::TempDir dir("twice");
    fs::create_directories(dir.path());
    const fs::path data = dir / "data", busy = dir / "busy.tds", quick = dir / "quick.tds";
    writeBusyScript(busy, 0, 400);
    std::ofstream(quick) << "set setting a 99999\n";
    pid_t first = startGame(data, busy, dir / "first.log");
    for (int i = 0; i < 200 && !fs::exists(data / "settings.json"); ++i) std::this_thread::sleep_for(10ms);
    const int second = waitFor(startGame(data, quick, dir / "second.log"));
    EXPECT_TRUE(WIFEXITED(second) && WEXITSTATUS(second) == 1) << readAll(dir / "second.log");
    EXPECT_NE(readAll(dir / "second.log").find("already running with the data folder " + data.string()), std::string::npos)
        << readAll(dir / "second.log");
    ::kill(first, SIGKILL);
    waitFor(first);
    EXPECT_NE(nlohmann::json::parse(readAll(data / "settings.json")).value("a", -1), 99999) << "the second one wrote";
    EXPECT_EQ(waitFor(startGame(data, quick, dir / "third.log")), 0) << "a killed game leaves no lock behind";
}

// A small tmpfs of the test's own, for a full disk and a read-only folder; skipped where the test
// may not mount (not root).
class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_.path());
        if (::mount("tmpfs", dir_.string().c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(dir_.string().c_str(), MNT_DETACH);
    }
    void fill() {
        std::ofstream out(dir_ / "ballast", std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
    }
    bool readOnly() { return ::mount("tmpfs", dir_.string().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k") == 0; }
    testing::TempDir dir_{"disk"};
    testing::LogCapture logged;
    bool mounted_ = false;
};

TEST_F(SmallDisk, AFullDiskKeepsTheLastGoodFilesAndTheNewValuesInMemory) {
    const std::string data = dir_.string();
    Settings s;
    s.open(data);
    s.setInt("selectedCharacterNumber", 2);
    paint::Gallery gallery(paint::Gallery::folderIn(data));
    PixelImage picture;
    picture.width = picture.height = 64;
    picture.rgba.assign(64 * 64 * 4, 200);
    std::string error;
    ASSERT_FALSE(gallery.save(picture, error).empty()) << error;
    const std::string before = readAll(dir_ / "settings.json");
    fill();

    s.setInt("selectedCharacterNumber", 3);
    s.setInt("selectedShirtNumber", 1);
    EXPECT_EQ(s.getInt("selectedCharacterNumber"), 3);
    EXPECT_EQ(readAll(dir_ / "settings.json"), before) << "the last good file stays";
    picture.width = picture.height = 256;  // too big to fit what is left
    for (int i = 0; i < 8; ++i) {
        picture.rgba.assign(256 * 256 * 4, static_cast<uint8_t>(i * 31));
        EXPECT_TRUE(gallery.save(picture, error).empty());
    }
    ASSERT_EQ(gallery.pictures().size(), 1u) << "the saved picture is not given up for one that did not fit";
    PixelImage back;
    EXPECT_TRUE(readImageFile(gallery.pictures()[0], back, error)) << error;
    for (auto& e : fs::recursive_directory_iterator(dir_.path())) EXPECT_NE(e.path().extension(), ".part") << e.path();
    EXPECT_FALSE(logged.lines.empty());
}

TEST_F(SmallDisk, AReadOnlyFolderStartsFromDefaultsAndLeavesTheBadFileAsItIs) {
    std::ofstream(dir_ / "settings.json") << "{\"IsWeRated\": \"yes\"}";
    if (!readOnly()) GTEST_SKIP() << "cannot remount read-only here";
    Settings s;
    s.open(dir_.string());
    EXPECT_EQ(s.getInt("IsWeRated"), 0);
    s.setInt("IsWeRated", 1);
    EXPECT_EQ(s.getInt("IsWeRated"), 1) << "kept in memory";
    EXPECT_EQ(readAll(dir_ / "settings.json"), "{\"IsWeRated\": \"yes\"}");
    EXPECT_GE(logged.lines.size(), 2u) << "the bad file and the folder that cannot be written";
}

}  // namespace
}  // namespace td
