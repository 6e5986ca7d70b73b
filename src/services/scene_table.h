// The scene table: scene numbers to the exact scene names of the day.
#pragma once
#include <string>
#include <vector>

namespace td {

// The scene's name, or null when the number has no entry.
const char* sceneNameForNumber(int number);
// Every number of the table, in ascending order.
const std::vector<int>& sceneTableNumbers();

}  // namespace td
