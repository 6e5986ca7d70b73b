// Scene files: the index from scene names to files, strict loading of scenes and prefabs, and
// the binding of script fields and button actions. A scene that loads is complete: every error
// names the file, the object path and the key.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/scene/files/load_context.h"
#include "platform/scene/files/prefabs.h"
#include "platform/scene/scene.h"

namespace td {

class SceneLoader {
public:
    explicit SceneLoader(const Assets& assets);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // The loader made last and not yet destroyed (the app's), for scripts that copy prefabs.
    static SceneLoader* current();

    // Reads scenes/index.json. False with `error` when it is missing or broken.
    bool loadIndex(std::string& error);
    bool has(const std::string& sceneName) const;
    std::vector<std::string> sceneNames() const;
    std::string fileOf(const std::string& sceneName) const;

    // Builds the scene; null when anything is wrong, with every error found in `errors`.
    std::unique_ptr<Scene> load(const std::string& sceneName, std::vector<std::string>& errors);

    // Every prefab under prefabs/, by name.
    std::vector<std::string> prefabNames() const { return prefabs_.names(); }
    // The prefab alone as a scene (no camera), to check it on its own.
    std::unique_ptr<Scene> loadPrefabScene(const std::string& name, std::vector<std::string>& errors);
    // A new copy of the prefab under `parent` (the scene's top level when null), its fields bound
    // with paths from the scene's root. It awakes and starts like any new object. Null, with the
    // errors, when the prefab is unknown or broken; nothing is added then.
    Object* instantiatePrefab(Scene& scene, const std::string& name, Object* parent, std::vector<std::string>& errors);

private:
    scenefile::Json withBase(scenefile::Context& c, const std::string& name, const scenefile::Json& own);
    const Assets& assets_;
    std::map<std::string, std::string> index_;
    PrefabLibrary prefabs_;
    scenefile::AnimCache anims_;
};

}  // namespace td
