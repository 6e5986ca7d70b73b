// What a backend's host lends the engine (the browser's, in the web build): the settings kept in
// a storage of its own, a scene's load held until its files are in, addresses opened its way.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>

#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/store/settings.h"
#include "support/log_capture.h"

namespace td {
namespace {

// A storage in memory that can refuse writes, like a full or switched-off browser storage.
struct FakeStorage : SettingsStorage {
    // Belongs to the test and has to outlive the storage. Keeping the values outside lets the test
    // look at them, and lets a second storage on the same map act as a reload.
    std::map<std::string, int>* kept;
    bool refuse = false;
    // Counts attempts, refused ones included.
    int writes = 0;
    explicit FakeStorage(std::map<std::string, int>* k) : kept(k) {}
    std::map<std::string, int> load() override { return *kept; }
    // Receives the whole set of values and replaces what was kept. A refusal returns false and
    // leaves the old values as they were.
    bool save(const std::map<std::string, int>& values) override {
        ++writes;
        if (refuse) return false;
        *kept = values;
        return true;
    }
    // The refusal test looks for this text in the log.
    std::string describe() const override { return "the fake storage"; }
};

// Values are read when the store opens, and each change reaches the storage at once: `kept` is
// compared straight after setInt and clear, with no flush between them.
TEST(SettingsInAStorage, ReadsAtOpenWritesEveryChangeAndForgetsOnClear) {
    std::map<std::string, int> kept{{"selectedCharacterNumber", 2}};
    Settings s;
    s.open(std::make_unique<FakeStorage>(&kept));
    EXPECT_EQ(s.getInt("selectedCharacterNumber"), 2);
    EXPECT_EQ(s.filePath(), "");  // no file behind it
    s.setInt("IsWeRated", 1);
    EXPECT_EQ(kept, (std::map<std::string, int>{{"IsWeRated", 1}, {"selectedCharacterNumber", 2}}));
    s.clear();
    EXPECT_TRUE(kept.empty());

    // A second store on the same storage sees what the first kept: a reload.
    s.setInt("selectedShirtNumber", 4);
    Settings again;
    again.open(std::make_unique<FakeStorage>(&kept));
    EXPECT_EQ(again.getInt("selectedShirtNumber"), 4);
}

// A refused write costs only persistence. The newest value can still be read, and the store tries
// again on the next change, hence two writes but one log line.
TEST(SettingsInAStorage, ARefusingStorageKeepsValuesInMemoryAndSaysSoOnce) {
    std::map<std::string, int> kept;
    auto storage = std::make_unique<FakeStorage>(&kept);
    // Taken before the move, because the store owns the storage from open onwards.
    FakeStorage* raw = storage.get();
    raw->refuse = true;
    testing::LogCapture logged;
    Settings s;
    s.open(std::move(storage));
    s.setInt("selectedCharacterNumber", 1);
    s.setInt("selectedCharacterNumber", 3);
    EXPECT_EQ(s.getInt("selectedCharacterNumber"), 3);
    EXPECT_EQ(raw->writes, 2);
    EXPECT_EQ(logged.lines.size(), 1u);
    EXPECT_TRUE(logged.mentions("the fake storage"));
}

// Starts each test in a running scene called "first", with a loader that builds an empty scene for
// any name and a gate that opens only for the names in `arrived`.
class HeldLoads : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes.setLoader([](const std::string& n, std::string&) { return std::make_unique<Scene>(n); },
                                [](const std::string&) { return true; });
        // Asked by scene name. Adding a name to `arrived` is how a test lets a held load go
        // through.
        engine.scenes.filesReady = [this](const std::string& n) { return arrived.count(n) != 0; };
        arrived.insert("first");
        engine.scenes.load("first");
        // Applies the switch directly, so the tests start in "first" without a tick.
        ASSERT_TRUE(engine.scenes.applyPending());
    }
    Engine engine;
    std::set<std::string> arrived;
};

// Accepting a load and carrying it out are separate: load returns true although the files are not
// in, and the switch comes with the first tick after they arrive.
TEST_F(HeldLoads, ALoadWaitsForItsFilesWhileTheRunningSceneGoesOn) {
    ASSERT_TRUE(engine.scenes.load("next"));
    for (int i = 0; i < 3; ++i) engine.tick();
    EXPECT_EQ(engine.scenes.currentName(), "first");
    EXPECT_TRUE(engine.scenes.hasPendingLoad());
    arrived.insert("next");
    engine.tick();
    EXPECT_EQ(engine.scenes.currentName(), "next");
    EXPECT_FALSE(engine.scenes.hasPendingLoad());
}

// "next" never arrives, so its request is still waiting when "other" takes its place. The history
// shows that "next" was dropped and not merely delayed.
TEST_F(HeldLoads, ALaterRequestReplacesAWaitingOne) {
    arrived.insert("other");
    engine.scenes.load("next");
    engine.tick();
    engine.scenes.load("other");
    engine.tick();
    EXPECT_EQ(engine.scenes.currentName(), "other");
    EXPECT_EQ(engine.scenes.history(), (std::deque<std::string>{"first", "other"}));
}

// With an opener set, an accepted address goes to it even though launchBrowser is on. The check of
// the address comes first, so the refused one is neither opened nor recorded.
TEST(DeviceOpener, TheHostOpensWebAddressesAndStillNothingElse) {
    Device d;
    d.launchBrowser = true;
    std::vector<std::string> opened;
    d.opener = [&](const std::string& url) { opened.push_back(url); };
    testing::LogCapture logged;
    d.openUrl("https://example.com/privacy");
    d.openUrl("file:///etc/passwd");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy"}));
    EXPECT_EQ(d.openedUrls, opened);
}

}  // namespace
}  // namespace td
