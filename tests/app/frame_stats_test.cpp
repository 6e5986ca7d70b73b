// The frame statistics of a played morning: no scene's first frame makes art, and a scene the
// loading screen led to shows with all its art already made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/app.h"

namespace td {
namespace {

namespace fs = std::filesystem;

// Plays a scripted morning headless with frame statistics written to a file, then reads the file
// back one JSON object per line and checks the frames in a single pass. The app has a block of its
// own, so it is destroyed before the file is opened. Lines split into a startup record and frames
// that carry "draw_ms". A frame marked "first" opens a scene, and the scene before it decides
// whether the check on the first visible frame applies too.
TEST(FrameStats, AScriptedMorningNeverMakesArtOnASceneFirstFrame) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::path(::testing::TempDir()) / ("td_frame_stats_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    AppOptions o;
    o.headless = true;
    o.width = 320;  // small frames: the software renderer draws every tick of the morning
    o.height = 180;
    o.seed = 1;
    o.dataDir = (dir / "data").string();
    o.script = std::string(TD_SOURCE_DIR) + "/tests/scripts/day/morning.tds";
    o.frameStats = (dir / "stats.jsonl").string();
    {
        App app(o);
        std::string error;
        ASSERT_TRUE(app.init(error)) << error;
        ASSERT_EQ(app.run(), 0) << "the morning script itself failed";
    }
    std::vector<nlohmann::json> frames;
    std::ifstream in(o.frameStats);
    std::string line;
    bool startup = false;
    while (std::getline(in, line)) {
        nlohmann::json j = nlohmann::json::parse(line);
        if (j.contains("startup")) startup = true;
        else if (j.contains("draw_ms")) frames.push_back(std::move(j));
    }
    EXPECT_TRUE(startup);
    ASSERT_GT(frames.size(), 5000u) << "every tick draws";

    // Only these three kinds count as making art; entries of another kind are passed over, and a
    // frame without an "art" list gives an empty result.
    auto madeArt = [](const nlohmann::json& f) {
        std::vector<std::string> made;
        if (f.contains("art"))
            for (const auto& a : f["art"])
                if (a["kind"] == "rasterised" || a["kind"] == "decoded" || a["kind"] == "loaded") made.push_back(a["file"]);
        return made;
    };
    int scenes = 0, fromLoading = 0, prepared = 0;
    std::string previous;
    for (size_t i = 0; i < frames.size(); ++i) {
        prepared += static_cast<int>(madeArt(frames[i]).size());
        if (!frames[i].value("first", false)) continue;
        ++scenes;
        std::string name = frames[i]["scene"];
        EXPECT_TRUE(madeArt(frames[i]).empty()) << name << " made art on its first frame (tick " << frames[i]["tick"] << ")";
        // The first frame that shows the scene through the fader's cover.
        size_t shown = i;
        while (shown < frames.size() && frames[shown].value("cover", 0.0) >= 0.9) ++shown;
        // A frame without "cover" counts as uncovered. If the cover stays at 0.9 or more to the
        // end, shown equals frames.size(), so it has to be tested before it is used as an index.
        if (previous == "LoadingScene" && shown < frames.size()) {
            ++fromLoading;
            std::vector<std::string> late = madeArt(frames[shown]);
            EXPECT_TRUE(late.empty()) << name << " was still missing " << late.size() << " pictures when it showed, "
                                      << (late.empty() ? "" : late.front());
        }
        previous = name;
    }
    // These floors keep the test from passing on a run where the loop had hardly anything to
    // check.
    EXPECT_GE(scenes, 20);
    EXPECT_GE(fromLoading, 8);
    EXPECT_GT(prepared, 100) << "the art was made, only not on first frames";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace td
