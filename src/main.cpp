// Tiny Day: a school day for a cartoon child, one small touch puzzle at a time.
#include <cstdio>
#include <memory>

#include "app/app.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/page_api.h"
#include "platform/core/log.h"

int main(int argc, char** argv) {
    td::AppOptions options;
    std::string error;
    if (!td::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tinyday: %s\n%s", error.c_str(), td::usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(td::usageText(), stdout);
        return 0;
    }
    // On the heap: in the browser the page goes on calling the game's frames after main returns.
    auto app = std::make_unique<td::App>(options);
    if (!app->init(error)) {
        td::log::error(error);
        return 1;
    }
    td::exposeToPage(app.get());
    int code = app->run();
    if (td::mainLoopHandedOver()) {
        (void)app.release();  // lives as long as the page
        return code;
    }
    td::exposeToPage(nullptr);
    return code;
}
