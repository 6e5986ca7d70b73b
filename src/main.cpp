// Tiny Day: a school day for a cartoon child, one small touch puzzle at a time.
#include <cstdio>

#include "app/app.h"
#include "app/options.h"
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
    td::App app(options);
    if (!app.init(error)) {
        td::log::error(error);
        return 1;
    }
    return app.run();
}
