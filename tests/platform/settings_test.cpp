#include "platform/store/settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support/cases.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using td::Settings;

namespace {

class SettingsStore : public ::testing::Test {
protected:
    void writeFile(const std::string& text) {
        fs::create_directories(dir.path());
        std::ofstream(dir / "settings.json") << text;
    }
    std::string readFile(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<fs::path> asideFiles() {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
        return out;
    }

    td::testing::TempDir dir{"settings"};
    td::testing::LogCapture logged;
};

TEST_F(SettingsStore, ValuesSurviveARestartAndMissingKeysReadZero) {
    {
        Settings s;
        s.open(dir.string());  // the folder does not exist yet
        EXPECT_EQ(s.getInt("selectedCharacterNumber"), 0);
        s.setInt("selectedCharacterNumber", 3);
        s.setInt("IsWeRated", 1);
        s.setInt("selectedShirtNumber", -1);
    }
    Settings again;
    again.open(dir.string());
    EXPECT_EQ(again.getInt("selectedCharacterNumber"), 3);
    EXPECT_EQ(again.getInt("IsWeRated"), 1);
    EXPECT_EQ(again.getInt("selectedShirtNumber"), -1);
    EXPECT_EQ(again.getInt("neverSet"), 0);
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp")) << "the temporary file is renamed into place";
    EXPECT_TRUE(logged.lines.empty());
}

// A half-written temporary file (a crash between write and rename) never replaces the real one.
TEST_F(SettingsStore, AStaleTemporaryFileIsIgnoredAndReplaced) {
    writeFile("{\"IsWeRated\": 1}");
    std::ofstream(dir / "settings.json.tmp") << "{\"IsWe";
    Settings s;
    s.open(dir.string());
    EXPECT_EQ(s.getInt("IsWeRated"), 1);
    s.setInt("selectedTieNumber", 2);
    Settings again;
    again.open(dir.string());
    EXPECT_EQ(again.getInt("IsWeRated"), 1);
    EXPECT_EQ(again.getInt("selectedTieNumber"), 2);
}

using Values = std::map<std::string, int>;
struct DamagedCase : td::testing::NamedCase {
    const char* text;
    Values kept;          // what must still read after the damage
    const char* badKey;   // named in the log line ("" when none is)
};
class DamagedSettings : public SettingsStore, public ::testing::WithParamInterface<DamagedCase> {};

// One bad entry costs that entry alone: "IsWeRated" beside a junk key must stay, or the rate-us
// card would come back to a family that already rated.
TEST_P(DamagedSettings, KeepEveryGoodValueWithOneLineAndAreKeptAsideBeforeTheNextWrite) {
    const DamagedCase& c = GetParam();
    writeFile(c.text);
    Settings s;
    s.open(dir.string());
    EXPECT_EQ(s.all(), c.kept);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_NE(logged.lines[0].find("settings.json"), std::string::npos) << logged.lines[0];
    EXPECT_NE(logged.lines[0].find(c.badKey), std::string::npos) << logged.lines[0];
    EXPECT_TRUE(asideFiles().empty()) << "reading alone changes nothing on disk";

    s.setInt("selectedShoesNumber", 4);
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), c.text) << "the old bytes are kept as they were";
    Values want = c.kept;
    want["selectedShoesNumber"] = 4;
    const size_t lines = logged.lines.size();
    Settings again;
    again.open(dir.string());
    EXPECT_EQ(again.all(), want) << "the bad entries are gone from the new file";
    EXPECT_EQ(logged.lines.size(), lines) << "the new file reads cleanly";
}
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(
        DamagedCase{"junkKey", R"({"IsWeRated": 1, "junk": "abc", "selectedCharacterNumber": 2})",
                    {{"IsWeRated", 1}, {"selectedCharacterNumber", 2}}, "\"junk\""},
        DamagedCase{"wrongTypes", R"({"IsWeRated": 1, "selectedCharacterNumber": "2", "selectedTieNumber": 1.5, "x": null})",
                    {{"IsWeRated", 1}}, "\"selectedCharacterNumber\""},
        DamagedCase{"tooBig", R"({"IsWeRated": 99999999999, "selectedTieNumber": 3})", {{"selectedTieNumber", 3}}, "IsWeRated"},
        // Past the signed 64-bit range the parser keeps an unsigned number: not -1, not INT_MIN.
        DamagedCase{"pastSigned64", R"({"IsWeRated": 1, "selectedTieNumber": 18446744073709551615})", {{"IsWeRated", 1}},
                    "selectedTieNumber"},
        DamagedCase{"pastSigned64ReadAsIntMin", R"({"IsWeRated": 1, "selectedTieNumber": 18446744071562067968})", {{"IsWeRated", 1}},
                    "selectedTieNumber"},
        DamagedCase{"strayWordInOurLayout", "{\n  \"IsWeRated\": 1,\n  oops\n  \"selectedCharacterNumber\": 2\n}\n",
                    {{"IsWeRated", 1}, {"selectedCharacterNumber", 2}}, ""},
        DamagedCase{"truncated", "{\"IsWeRated\": 1, \"sel", {{"IsWeRated", 1}}, ""},
        DamagedCase{"cutInANumber", "{\n  \"IsWeRated\": 1,\n  \"selectedCharacterNumber\": 2", {{"IsWeRated", 1}}, ""},
        DamagedCase{"notAnObject", "[1, 2, 3]", {}, ""},
        DamagedCase{"binary", "\x01\x02garbage\xff", {}, ""},
        DamagedCase{"empty", "", {}, ""}),
    td::testing::CaseName{});

// Something that is not a plain file stands where the settings belong: a FIFO (reading it would
// block the start for good), a link to an endless device, a folder, a file far too big. Each reads
// as defaults at once with one line naming the file, and is moved aside before the first write.
struct InTheWay : td::testing::NamedCase {
    void (*make)(const fs::path& at);
};
class NotAPlainFile : public SettingsStore, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(NotAPlainFile, ReadsAsDefaultsAndIsMovedAsideBeforeTheFirstWrite) {
    fs::create_directories(dir.path());
    GetParam().make(dir / "settings.json");
    Settings s;
    s.open(dir.string());
    EXPECT_EQ(s.getInt("IsWeRated", -5), -5);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_NE(logged.lines[0].find("settings.json"), std::string::npos) << logged.lines[0];
    s.setInt("IsWeRated", 1);
    EXPECT_EQ(asideFiles().size(), 1u);
    Settings again;
    again.open(dir.string());
    EXPECT_EQ(again.getInt("IsWeRated"), 1);
}
INSTANTIATE_TEST_SUITE_P(
    Files, NotAPlainFile,
    ::testing::Values(InTheWay{{"fifo"}, [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
                      InTheWay{{"linkToDevZero"}, [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
                      InTheWay{{"folder"}, [](const fs::path& at) { fs::create_directories(at / "inside"); }},
                      InTheWay{{"danglingLink"}, [](const fs::path& at) { fs::create_symlink("nowhere.json", at); }},
                      InTheWay{{"hugeFile"},
                               [](const fs::path& at) {
                                   std::ofstream out(at);
                                   out << "{\"IsWeRated\": 1" << std::string(1 << 20, ' ') << "}";
                               }}),
    td::testing::CaseName{});

// Each write has a temporary file of its own, so two writers never truncate each other's; what a
// killed write left behind is cleared by the folder's owner.
TEST_F(SettingsStore, WritesGoThroughTemporaryFilesOfTheirOwnAndLeftoversAreCleared) {
    fs::create_directories(dir.path());
    std::ofstream(dir / "settings.json.4242-0.part") << "{\"IsWe";
    std::ofstream(dir / "gallery.part") << "not the store's";
    Settings s;
    s.open(dir.string());
    s.removeLeftovers();
    EXPECT_FALSE(fs::exists(dir / "settings.json.4242-0.part"));
    EXPECT_TRUE(fs::exists(dir / "gallery.part")) << "only the store's own";
    for (int i = 0; i < 20; ++i) s.setInt("n", i);
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"gallery.part", "settings.json"}));
}

TEST_F(SettingsStore, AReadOnlyFolderStartsWithDefaultsKeepsTheBadFileAndWritesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    writeFile("{\"IsWeRated\": \"yes\"}");
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    Settings s;
    s.open(dir.string());
    s.setInt("IsWeRated", 1);
    EXPECT_EQ(s.getInt("IsWeRated"), 1) << "kept in memory";
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(readFile(dir / "settings.json"), "{\"IsWeRated\": \"yes\"}");
}

// Found by fuzzing: a key that is not UTF-8 threw out of the JSON writer and ended the game.
TEST_F(SettingsStore, AKeyThatIsNotUtf8IsWrittenWithoutThrowing) {
    Settings s;
    s.open(dir.string());
    EXPECT_NO_THROW(s.setInt("sel\x9d\x82" "cted", 3));
    EXPECT_EQ(s.getInt("sel\x9d\x82" "cted"), 3);
    Settings again;
    again.open(dir.string());
    EXPECT_EQ(again.all().size(), 1u);
}

TEST_F(SettingsStore, AnUnwritableFolderKeepsValuesInMemoryWithOneLine) {
    fs::create_directories(dir.path());
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    Settings s;
    s.open((dir / "blocker").string());
    s.setInt("a", 1);
    s.setInt("b", 2);
    EXPECT_EQ(s.getInt("a"), 1);
    EXPECT_EQ(s.getInt("b"), 2);
    EXPECT_EQ(logged.lines.size(), 1u);
}

}  // namespace
