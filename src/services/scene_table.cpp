/*
 * Holds the scene numbers and names in one constant table and answers two questions from it: the
 * name for a number, and the list of numbers. Both read the same rows, so a scene added to the
 * table appears in both answers.
 */
#include "services/scene_table.h"

#include <algorithm>
#include <utility>

namespace td {
namespace {
// 49, 52 and 53 all name the playground hub; "3.0.BadroomScene" is spelled so on purpose.
const std::pair<int, const char*> kTable[] = {
    {0, "1.MainScene"},
    {1, "2.SelectionScene"},
    {2, "3.0.BadroomScene"},
    {3, "3.1.BedRoomSleepingScene"},
    {4, "3.2.0.WashroomScene"},
    {5, "3.2.1.ToiletScene"},
    {6, "3.2.2.FacewashScene"},
    {7, "3.2.3.BathroomScene"},
    {8, "4.0.KitchenScene"},
    {9, "4.1.1.SandwichMakingScene_1"},
    {10, "4.1.2.SandwichMakingScene_2"},
    {11, "4.1.3.SandwichMakingScene_3"},
    {12, "4.1.4.SandwichMakingScene_4"},
    {13, "4.2.1.OmeletMakingScene_1"},
    {14, "4.2.2.OmeletMakingScene_2"},
    {15, "4.2.3.OmeletMakingScene_3"},
    {16, "4.2.4.OmeletMakingScene_4"},
    {17, "4.3.1.DonutMakingScene_1"},
    {18, "4.3.2.DonutMakingScene_2"},
    {19, "4.3.3.DonutMakingScene_3"},
    {20, "4.3.4.DonutMakingScene_4"},
    {21, "4.3.5.DonutMakingScene_5"},
    {22, "4.4.1.MilkShakeMakingScene_1"},
    {23, "4.4.2.MilkShakeMakingScene_2"},
    {24, "4.4.3.MilkShakeMakingScene_3"},
    {25, "4.5.1.FriesMakingScene_1"},
    {26, "4.5.2.FriesMakingScene_2"},
    {27, "4.5.3.FriesMakingScene_3"},
    {28, "4.5.4.FriesMakingScene_4"},
    {29, "4.6.1.NoodleMakingScene_1"},
    {30, "4.6.2.NoodleMakingScene_2"},
    {31, "4.6.3.NoodleMakingScene_3"},
    {32, "4.6.4.NoodleMakingScene_4"},
    {33, "4.6.5.NoodleMakingScene_5"},
    {34, "5.0.BusScene"},
    {35, "5.1.BusToDesScene"},
    {36, "6.0.ClassroomScene"},
    {37, "6.1.MiniGame_1"},
    {38, "6.2.MiniGame_2"},
    {39, "6.3.MiniGame_3"},
    {40, "6.4.MiniGame_4"},
    {41, "6.5.MiniGame_8"},
    {42, "6.6.MiniGame_9"},
    {43, "7.0.LibraryScene"},
    {44, "7.1.MiniGame_5"},
    {45, "7.2.MiniGame_6"},
    {46, "7.3.MiniGame_7"},
    {47, "8.0.CanteenScene"},
    {48, "8.1.CanteenScene"},
    {49, "9.0.PlaygroundScene"},
    {50, "9.1.HorseRidingScene"},
    {51, "9.2.TrampolineScene"},
    {52, "9.0.PlaygroundScene"},
    {53, "9.0.PlaygroundScene"},
    {54, "10.1.BusToHomeScene"},
    {55, "10.2.FinalScene"},
    {56, "school_bag mini game"},
    {57, "bus_puzzle"},
    {100, "1.1.SavedGameScene"},
};
}  // namespace

// Walks the rows from the top and returns the first match, so a number entered twice would give
// its earlier name. 100 gives "1.1.SavedGameScene", while 58 or -1 gives null, which callers must
// test for. The names are string literals, so the pointer stays valid for the whole run. Several
// numbers can share a name, so a name does not lead back to a single number.
const char* sceneNameForNumber(int number) {
    for (auto& [n, name] : kTable)
        if (n == number) return name;
    return nullptr;
}

// Builds the list on the first call and returns the same vector afterwards, so a caller may keep
// the reference.
const std::vector<int>& sceneTableNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> v;
        for (auto& [n, name] : kTable) v.push_back(n);
        // Keeps the promised ascending order even when a row is added out of sequence. Duplicates
        // would stay in the list.
        std::sort(v.begin(), v.end());
        return v;
    }();
    return numbers;
}

}  // namespace td
