// The automation language as QA writes it: names and includes, and every malformed line or file
// stopping the run with a message that names the file, the line and what is wrong, never a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/options.h"
#include "scenes/shell/menu/main_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

namespace fs = std::filesystem;

// Runs script files from a temporary folder through the automation of a live game, and hand-made
// argument lists through the option parser. A script test writes its files, runs one, and then
// either searches the failure message or reads the game's settings and statics to see what the
// accepted lines did. Messages are matched by fragments, so a test fixes the file, the line and
// the complaint but not the whole wording. The command-line tests need no game and stand apart
// from the fixture.
class Scripts : public testing::FlowTest {
protected:
    void SetUp() override {
        start("2.SelectionScene");
        fs::create_directories(files_.path());
    }
    // Binary mode keeps the bytes as given, which the byte order mark and the broken UTF-8 cases
    // need. The unnamed stream closes at the end of its statement, so the file is complete before
    // its path is returned.
    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = files_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Expects the run to fail and returns its message. It uses EXPECT because ASSERT cannot be
    // used in a function that returns a value; a script that wrongly succeeds is recorded as a
    // failure and the caller's search still runs.
    std::string failureOf(const fs::path& file) {
        std::string error;
        EXPECT_FALSE(drive.automation().runFile(file.string(), error)) << file;
        return error;
    }
    testing::TempDir files_{"scripts"};
};

// One malformed line and a fragment that its message must contain; the base holds the case's name.
struct BadLine : testing::NamedCase {
    const char* line;
    const char* message;
};
class BadLines : public Scripts, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadLines, StopTheRunNamingTheLine) {
    // A valid wait goes first, so the bad line is the second. Finding "bad.tds:2: " shows that
    // lines are counted from 1 and that the run got past the good one.
    const std::string error = failureOf(write("bad.tds", std::string("wait 0.1\n") + GetParam().line + "\n"));
    EXPECT_NE(error.find("bad.tds:2: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}
// The wait of 35791395 seconds is chosen for its product with 60 ticks a second: 2147483700, just
// over the largest 32-bit int, 2147483647. In the key that is not UTF-8 the literal is split after
// \x82, because a hex escape takes every hex digit that follows and would swallow the "c" of
// "cted".
INSTANTIATE_TEST_SUITE_P(
    Language, BadLines,
    ::testing::Values(BadLine{{"waitPastAnInt"}, "wait 35791395", "wait needs SECONDS (0 to 3600)"},
                      BadLine{{"waitBackwards"}, "wait -1", "wait needs SECONDS"},
                      BadLine{{"waitHuge"}, "wait 1e40", "wait needs SECONDS"},
                      BadLine{{"waitWords"}, "wait a while", "wait needs SECONDS"},
                      BadLine{{"tapFarAway"}, "tap 1e30 0", "tap needs X Y (each within 1000000 of 0)"},
                      BadLine{{"tapOneNumber"}, "tap 1", "tap needs X Y"},
                      BadLine{{"dragForAnHourAndMore"}, "drag 0 0 1 1 99999", "drag needs X1 Y1 X2 Y2 SECONDS"},
                      BadLine{{"settingPastAnInt"}, "set setting IsWeRated 99999999999", "settings hold whole numbers from"},
                      BadLine{{"settingNotANumber"}, "set setting IsWeRated 1x", "settings hold whole numbers from"},
                      BadLine{{"settingKeyNotUtf8"}, "set setting sel\x9d\x82" "cted 3", "a settings key is a name of letters"},
                      BadLine{{"staticPastAnInt"}, "set static MainScene.menuStarts 99999999999", "does not fit"},
                      BadLine{{"unknownStatic"}, "set static Nobody.flag 1", "no static \"Nobody.flag\""},
                      BadLine{{"unknownCommand"}, "jump 1 2", "unknown command \"jump\""},
                      BadLine{{"unknownExpectation"}, "expect sideways X", "unknown expectation \"sideways\""},
                      BadLine{{"unknownKey"}, "key home", "only \"key back\""},
                      BadLine{{"pressNothing"}, "press Canvas/Nowhere", "no object \"Canvas/Nowhere\""},
                      BadLine{{"unknownScene"}, "load No Such Scene", "no scene \"No Such Scene\""},
                      BadLine{{"upWithWords"}, "up now", "up takes nothing"},
                      BadLine{{"unknownName"}, "tap $x 0", "no name $x (give it a value with let)"},
                      BadLine{{"unclosedName"}, "tap ${x 0", "a ${ without its }"},
                      BadLine{{"badLetName"}, "let 1x 2", "let needs NAME VALUE"},
                      BadLine{{"letWithoutValue"}, "let x", "let needs NAME VALUE"},
                      BadLine{{"missingInclude"}, "include nowhere.tds", "cannot read"}),
    testing::CaseName{});

// In the first run main.tds sets who to 3 and the included part sets it to 1, so "$who" gives 1
// and "${who}${who}" gives 11. The braces mark where a name ends when more text follows it
// directly.
TEST_F(Scripts, NamesStandForTheirValuesAndARunnersPresetWins) {
    write("part.tds", "let who 1\nset setting chosen $who\nset setting twice ${who}${who}\n");
    const fs::path main = write("main.tds", "let who 3\ninclude part.tds\n");
    std::string error;
    ASSERT_TRUE(drive.automation().runFile(main.string(), error)) << error;
    EXPECT_EQ(engine().settings.getInt("chosen"), 1) << "a later let gives the name a new value";
    EXPECT_EQ(engine().settings.getInt("twice"), 11);
    // The preset outranks both let lines, the one in main.tds and the one in the included file, so
    // the same script now stores 2 and 22.
    drive.automation().preset("who", "2");
    ASSERT_TRUE(drive.automation().runFile(main.string(), error)) << error;
    EXPECT_EQ(engine().settings.getInt("chosen"), 2);
    EXPECT_EQ(engine().settings.getInt("twice"), 22);
}

// The message is built from the outside in: the including file with its line, then the inner file
// with its own line and the reason. Both parts are searched for, since either alone would leave
// the reader looking for the other.
TEST_F(Scripts, AnIncludedLineThatFailsIsNamedWithItsFileAndTheIncludingLine) {
    write("inner.tds", "wait 0.1\nexpect scene Nowhere\n");
    const std::string error = failureOf(write("outer.tds", "include inner.tds\n"));
    EXPECT_NE(error.find("outer.tds:1: include inner.tds: "), std::string::npos) << error;
    EXPECT_NE(error.find("inner.tds:2: expect scene Nowhere: the running scene is \"2.SelectionScene\""), std::string::npos) << error;
}

// The file's only line includes the file itself, so nothing but the depth limit can end the run.
TEST_F(Scripts, AScriptThatIncludesItselfStopsAtTheDepthLimit) {
    const std::string error = failureOf(write("loop.tds", "include loop.tds\n"));
    EXPECT_NE(error.find("scripts include each other more than 16 deep"), std::string::npos) << error;
}

// These three bytes are the UTF-8 byte order mark. Left in place they would become part of the
// first word, which would then no longer read as "set".
TEST_F(Scripts, AByteOrderMarkIsNoPartOfTheFirstCommand) {
    std::string error;
    EXPECT_TRUE(drive.automation().runFile(write("bom.tds", "\xEF\xBB\xBFset setting bom 1\n").string(), error)) << error;
    EXPECT_EQ(engine().settings.getInt("bom"), 1);
}

TEST_F(Scripts, AFolderOrAFifoGivenAsTheScriptIsRefusedAtOnce) {
    fs::create_directories(files_ / "folder.tds");
    EXPECT_NE(failureOf(files_ / "folder.tds").find("is a folder, not a file"), std::string::npos);
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here does. The runner therefore has to look at the kind of file before it opens it, or this
    // test would hang.
    ASSERT_EQ(::mkfifo((files_ / "pipe.tds").c_str(), 0644), 0);
    EXPECT_NE(failureOf(files_ / "pipe.tds").find("is not a regular file"), std::string::npos);
    EXPECT_NE(failureOf(files_ / "missing.tds").find("cannot read the script"), std::string::npos);
}

// The count starts at the largest int before the main scene is loaded. One more plain increment
// would overflow a signed int, which is undefined in C++, so the value has to stay where it is.
TEST_F(Scripts, TheMenusCountOfVisitsStopsAtTheLargestIntInsteadOfWrapping) {
    run("set static MainScene.menuStarts 2147483647\nload 1.MainScene\nwait 0.1");
    EXPECT_EQ(MainScene::menuStarts, 2147483647);
}

// --- the command line -------------------------------------------------------------------------

struct Args : testing::NamedCase {
    // The arguments after the program name, which the test puts in front itself.
    std::vector<const char*> argv;
    const char* error;  // nullptr: accepted
};
class CommandLine : public ::testing::TestWithParam<Args> {};

TEST_P(CommandLine, BadValuesAreNamedAndGoodOnesRead) {
    // The parser is given argc and argv as main gets them, so the first entry is the program's
    // name. The casts are there only because argv is an array of non-const char pointers.
    std::vector<char*> argv{const_cast<char*>("tinyday")};
    for (const char* a : GetParam().argv) argv.push_back(const_cast<char*>(a));
    AppOptions o;
    std::string error;
    const bool ok = parseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
    // A row without an error text has no message to search for, so it ends once the arguments are
    // accepted.
    if (!GetParam().error) {
        EXPECT_TRUE(ok) << error;
        return;
    }
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}
// The size rows test the limits from just outside, 63 and 8193, and a number too long for an int.
// The signed and spaced rows matter because common number readers accept a leading plus or stop
// quietly at a space; here the whole text has to match the form.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(Args{{"size"}, {"--size", "1920x1080"}, nullptr},
                      Args{{"sizeWithJunk"}, {"--size", "1280x720junk"}, "--size needs WIDTHxHEIGHT"},
                      Args{{"sizeWithoutHeight"}, {"--size", "1280x"}, "--size needs WIDTHxHEIGHT"},
                      Args{{"sizeWithoutWidth"}, {"--size", "x720"}, "--size needs WIDTHxHEIGHT"},
                      Args{{"sizeTooSmall"}, {"--size", "63x64"}, "--size needs WIDTHxHEIGHT"},
                      Args{{"sizeTooBig"}, {"--size", "8193x720"}, "--size needs WIDTHxHEIGHT"},
                      Args{{"sizePastAnInt"}, {"--size", "99999999999x720"}, "--size needs WIDTHxHEIGHT"},
                      Args{{"sizeSigned"}, {"--size", "+1280x720"}, "--size needs WIDTHxHEIGHT"},
                      Args{{"sizeSpaced"}, {"--size", "1280 x 720"}, "--size needs WIDTHxHEIGHT"},
                      Args{{"assetsMissing"}, {"--assets", "/no/such/folder"}, "--assets: there is no folder \"/no/such/folder\""},
                      Args{{"seedNegative"}, {"--seed", "-1"}, "--seed needs a whole number"},
                      Args{{"valueMissing"}, {"--script"}, "--script needs a value"},
                      Args{{"unknown"}, {"--fast"}, "unknown argument \"--fast\""}),
    testing::CaseName{});

}  // namespace
}  // namespace td
