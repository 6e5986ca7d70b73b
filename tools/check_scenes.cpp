// check_scenes ASSETS_DIR...: loads every scene of each folder's index and every prefab of the
// folder on its own, prints every error, and exits 1 when there is any. Files a folder lacks come
// from the game's assets beside the program, as when the game runs with --assets.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/files/scene_loader.h"
#include "app/register.h"

namespace {

// Errors of one folder, each line prefixed with the folder so several folders read apart.
int checkFolder(const std::string& root) {
    td::Engine engine;  // scripts may reach the engine's services while their scene is built
    engine.assets.setRoot(root);
    // As the game runs a folder given on its command line: over its own assets.
    engine.assets.addFallback(td::Assets::findBesideExecutable());
    td::SceneLoader loader(engine.assets);
    std::vector<std::string> errors;
    std::string error;
    int scenes = 0, prefabs = 0;
    if (!loader.loadIndex(error)) {
        errors.push_back(error);
    } else {
        for (const std::string& name : loader.sceneNames()) {
            ++scenes;
            loader.load(name, errors);
        }
    }
    for (const std::string& name : loader.prefabNames()) {
        ++prefabs;
        loader.loadPrefabScene(name, errors);
    }
    // Several scene names may share one file (and a broken prefab shows in every scene that
    // uses it): each error is printed once.
    std::set<std::string> seen;
    for (const std::string& e : errors)
        if (seen.insert(e).second) std::printf("%s: %s\n", root.c_str(), e.c_str());
    std::printf("%s: %d scenes, %d prefabs, %zu errors\n", root.c_str(), scenes, prefabs, seen.size());
    return static_cast<int>(seen.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR...\n", argv[0]);
        return 2;
    }
    td::registerGame();
    int errors = 0;
    for (int i = 1; i < argc; ++i) errors += checkFolder(argv[i]);
    return errors ? 1 : 0;
}
