// Every scene of the game, by the names of assets/scenes/index.json, for tests that go through
// them all.
#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/files.h"

namespace td::testing {

inline std::vector<std::string> allSceneNames() {
    std::ifstream in(std::filesystem::path(TD_SOURCE_DIR) / "assets" / "scenes" / "index.json");
    nlohmann::json index = nlohmann::json::parse(in, nullptr, false, true);
    std::vector<std::string> names;
    if (index.is_object() && index.contains("scenes"))
        for (auto& [name, file] : index["scenes"].items()) names.push_back(name);
    return names;
}

}  // namespace td::testing
