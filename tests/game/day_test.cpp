// The whole day on the game's own scenes: the day script for every child, the breakfast part of it
// for every dish, two days in a row, and which statics a new day starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/register.h"
#include "interaction/paint/gallery.h"
#include "platform/scene/files/scene_loader.h"
#include "platform/scene/statics.h"
#include "platform/store/settings.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

namespace fs = std::filesystem;

fs::path dayScript(const std::string& relative) { return fs::path(TD_SOURCE_DIR) / "tests/scripts/day" / relative; }

class Day : public testing::FlowTest {
protected:
    // Runs a day script with its names set as given (they win over the script's own "let").
    void play(const std::string& script, const std::vector<std::pair<std::string, std::string>>& names) {
        for (auto& [name, value] : names) drive.automation().preset(name, value);
        std::string error;
        EXPECT_TRUE(drive.automation().runFile(dayScript(script).string(), error)) << error;
    }
    static std::vector<std::pair<std::string, std::string>> childNames(int child) {
        const bool skirt = child >= 2;
        return {{"child", std::to_string(child)},
                {"other", std::to_string(child == 0 ? 1 : 0)},
                {"bottoms", skirt ? "Skirt" : "Shorts"},
                {"otherBottoms", skirt ? "Shorts" : "Skirt"}};
    }
};

// What lives for the whole run: the child and outfit, the loading screen's number, the menu's music
// and its count of visits (the rate-us card asks once a run), the promotion list's address.
// Everything else steers one day.
TEST(DayFlags, EveryStaticButTheChildOutfitAndShellsIsStartedAfreshByANewDay) {
    registerGame();
    const std::set<std::string> run = {"CharacterSelectionScene.selectedCharacterNumber",
                                       "CharacterManager.selectedShirtNumber",
                                       "CharacterManager.selectedTieNumber",
                                       "CharacterManager.selectedShortNumber",
                                       "CharacterManager.selectedShokesNumber",
                                       "CharacterManager.selectedShoesNumber",
                                       "LoadingScene.SceneNumber",
                                       "MainScene.BgMusic",
                                       "MainScene.menuStarts",
                                       "ServerIconAD.listOverride"};
    const std::vector<std::string> day = Statics::dayNames();
    const std::set<std::string> daySet(day.begin(), day.end());
    for (const std::string& name : Statics::names()) {
        if (run.count(name)) EXPECT_FALSE(daySet.count(name)) << name << " must outlive a day";
        else EXPECT_TRUE(daySet.count(name)) << name << " steers a day but a new day leaves it as it was";
    }
    for (const std::string& name : run) EXPECT_TRUE(Statics::has(name)) << name;
}

TEST(DayFlags, ResetDayPutsBackTheDaysFlagsAndLeavesTheChildAndOutfit) {
    registerGame();
    Statics::resetAll();
    for (const std::string& name : Statics::dayNames()) {
        std::string initial;
        ASSERT_TRUE(Statics::get(name, initial));
        const std::string changed = initial == "false" ? "true" : initial == "true" ? "false" : "7";
        ASSERT_TRUE(Statics::set(name, changed)) << name;
    }
    ASSERT_TRUE(Statics::set("CharacterSelectionScene.selectedCharacterNumber", "3"));
    ASSERT_TRUE(Statics::set("CharacterManager.selectedTieNumber", "2"));
    Statics::resetDay();
    std::string v;
    for (const std::string& name : Statics::dayNames()) {
        ASSERT_TRUE(Statics::get(name, v));
        EXPECT_TRUE(v == "false" || v == "0") << name << " is " << v;
    }
    Statics::get("CharacterSelectionScene.selectedCharacterNumber", v);
    EXPECT_EQ(v, "3");
    Statics::get("CharacterManager.selectedTieNumber", v);
    EXPECT_EQ(v, "2");
    Statics::resetAll();
}

// The whole day from the menu for each child: the scenes, the day's statics and the stored settings
// are checked on the way by the script; what is on disk afterwards here.
class WholeDay : public Day, public ::testing::WithParamInterface<int> {};

TEST_P(WholeDay, FromTheMenuToTheFinalScene) {
    const int child = GetParam();
    start("1.MainScene", "");
    play("whole_day.tds", childNames(child));
    EXPECT_EQ(scene(), "10.2.FinalScene");
    Settings stored;
    stored.open(dataDir().string());
    EXPECT_EQ(stored.getInt("selectedCharacterNumber", -1), child);
    EXPECT_EQ(stored.getInt("selectedShortNumber", -1), 3);
    EXPECT_EQ(paint::Gallery(paint::Gallery::folderIn(dataDir().string())).pictures().size(), 1u) << "the colouring saved";
}
INSTANTIATE_TEST_SUITE_P(Children, WholeDay, ::testing::Range(0, 4),
                         [](const auto& info) { return "Child" + std::to_string(info.param); });

// Breakfast for each dish of the menu book, from the loading screen after dress-up to the bus
// stop's. A dish whose scenes are not built yet is skipped; once they are, its play-through
// (parts/dish_<name>.tds, from its first stage to the last stage's next button) must be there.
struct DishCase : testing::NamedCase {
    int card;
    const char* firstStage;
};
class Breakfast : public Day, public ::testing::WithParamInterface<DishCase> {};

TEST_P(Breakfast, CookedServedEatenAndOnToTheBus) {
    const DishCase& dish = GetParam();
    start("LoadingScene", "");
    if (!app->loader().has(dish.firstStage)) GTEST_SKIP() << dish.firstStage << " is not in the scene index yet";
    const std::string part = std::string("parts/dish_") + dish.name + ".tds";
    ASSERT_TRUE(fs::is_regular_file(dayScript(part))) << "the dish's scenes are built: write its play-through " << part;
    run("set static CharacterSelectionScene.selectedCharacterNumber 2\nset static CharacterManager.selectedShirtNumber 2\n"
        "set static CharacterManager.selectedShortNumber 3\nset static LoadingScene.SceneNumber 8\nload LoadingScene\nwait 2.7");  // as the day reaches it
    auto names = childNames(2);
    names.push_back({"dish", dish.name});
    names.push_back({"card", std::to_string(dish.card)});
    play("parts/kitchen.tds", names);
    EXPECT_EQ(scene(), "5.0.BusScene");
}
INSTANTIATE_TEST_SUITE_P(Dishes, Breakfast,
                         ::testing::Values(DishCase{{"sandwich"}, 0, "4.1.1.SandwichMakingScene_1"},
                                           DishCase{{"omelet"}, 1, "4.2.1.OmeletMakingScene_1"},
                                           DishCase{{"donut"}, 2, "4.3.1.DonutMakingScene_1"},
                                           DishCase{{"milkshake"}, 3, "4.4.1.MilkShakeMakingScene_1"},
                                           DishCase{{"fries"}, 4, "4.5.1.FriesMakingScene_1"},
                                           DishCase{{"noodles"}, 5, "4.6.1.NoodleMakingScene_1"}),
                         testing::CaseName{});

// Two days in a row: the second goes through the very scenes of the first, in the same order.
TEST_F(Day, TheSecondDayVisitsTheScenesOfTheFirstInOrder) {
    start("1.MainScene", "");
    play("two_days.tds", childNames(3));
    const auto& h = engine().scenes.history();
    const std::vector<std::string> loads(h.begin(), h.end());
    // A day: from the choice of a child to the final scene.
    auto day = [&](size_t n) {
        auto from = loads.begin();
        for (size_t seen = 0; from != loads.end(); ++from)
            if (*from == "2.SelectionScene" && seen++ == n) break;
        auto to = std::find(from, loads.end(), "10.2.FinalScene");
        return std::vector<std::string>(from, to == loads.end() ? to : to + 1);
    };
    ASSERT_EQ(std::count(loads.begin(), loads.end(), "2.SelectionScene"), 3) << "two days and the start of a third";
    const std::vector<std::string> first = day(0), second = day(1);
    ASSERT_GT(first.size(), 40u);
    ASSERT_EQ(first.back(), "10.2.FinalScene");
    EXPECT_EQ(first, second);
    EXPECT_EQ(paint::Gallery(paint::Gallery::folderIn(dataDir().string())).pictures().size(), 2u);
}

}  // namespace
}  // namespace td
