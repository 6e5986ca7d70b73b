// Fuzzing the scene-file reader: any bytes as a scene file, loaded as the game loads a scene (the
// game's scripts, prefabs and art beside it). A load may fail with messages; it must not crash,
// hang, leak or run out of memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/register.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/files/scene_loader.h"

namespace fs = std::filesystem;

namespace {
struct World {
    World() : folder(fs::temp_directory_path() / ("tinyday-fuzz-scene-" + std::to_string(getpid()))) {
        fs::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes" / "index.json") << R"({"scenes": {"Case": "case.json"}})";
        td::registerGame();
        td::log::setSink([](td::log::Level, std::string_view) {});
        engine.assets.setRoot(folder.string());
        engine.assets.addFallback(TD_SOURCE_DIR "/assets");  // prefabs, art and animations to name
    }
    ~World() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    td::Engine engine;  // scripts may reach the engine's services while their scene is built
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    {
        std::ofstream out(world.folder / "scenes" / "case.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    td::SceneLoader loader(world.engine.assets);
    std::string error;
    if (!loader.loadIndex(error)) return 0;
    std::vector<std::string> errors;
    auto scene = loader.load("Case", errors);
    return 0;
}
