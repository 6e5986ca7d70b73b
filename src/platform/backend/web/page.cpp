/*
 * Connects an engine to the browser page by filling three hooks: the settings store, the address
 * opener and the check for a scene's files. The two script functions turn C strings into
 * JavaScript strings before they use them.
 */
#include "platform/backend/web/page.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "platform/backend/web/local_storage.h"
#include "platform/engine.h"

// The page's side of these lives in web/loader.js (Module.tinyday).
EM_JS(int, td_page_scene_ready, (const char* name), {
    return Module.tinyday.sceneReady(UTF8ToString(name)) ? 1 : 0;
});

EM_JS(void, td_page_open, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

namespace td {

void attachPage(Engine& engine) {
    engine.settings.open(std::make_unique<LocalStorageSettings>());
    engine.device.opener = [](const std::string& url) { td_page_open(url.c_str()); };
    engine.scenes.filesReady = [](const std::string& name) { return td_page_scene_ready(name.c_str()) != 0; };
}

}  // namespace td
