#include "platform/scene/files/scene_loader.h"

namespace td {
// Placeholder until the scene-file reader lands.
SceneLoader::SceneLoader(const Assets& assets) : assets_(assets) {}
SceneLoader::~SceneLoader() = default;
bool SceneLoader::loadIndex(std::string&) { return true; }
bool SceneLoader::has(const std::string& n) const { return index_.count(n) > 0; }
std::vector<std::string> SceneLoader::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : index_) out.push_back(k);
    return out;
}
std::string SceneLoader::fileOf(const std::string& n) const {
    auto it = index_.find(n);
    return it == index_.end() ? std::string() : it->second;
}
std::unique_ptr<Scene> SceneLoader::load(const std::string&, std::vector<std::string>& errors) {
    errors.push_back("scene files cannot be read yet");
    return nullptr;
}
}  // namespace td
