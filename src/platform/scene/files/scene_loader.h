// Scene files: the index from scene names to files, strict loading of scenes and prefabs, and
// the binding of script fields and button actions. A scene that loads is complete: every error
// names the file, the object path and the key.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/scene/scene.h"

namespace td {

class SceneLoader {
public:
    explicit SceneLoader(const Assets& assets);
    ~SceneLoader();

    // Reads scenes/index.json. False with `error` when it is missing or broken.
    bool loadIndex(std::string& error);
    bool has(const std::string& sceneName) const;
    std::vector<std::string> sceneNames() const;
    std::string fileOf(const std::string& sceneName) const;

    // Builds the scene; null when anything is wrong, with every error found in `errors`.
    std::unique_ptr<Scene> load(const std::string& sceneName, std::vector<std::string>& errors);

private:
    const Assets& assets_;
    std::map<std::string, std::string> index_;
};

}  // namespace td
