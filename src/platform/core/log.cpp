/*
 * Sends messages to one shared sink, or to stderr while that sink is empty.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace td::log {
namespace {
// Built on first use, so logging also works from another file's static initialiser.
Sink& sink() {
    static Sink s;
    return s;
}
void emit(Level level, std::string_view message) {
    if (sink()) {
        sink()(level, message);
        return;
    }
    const char* tag = level == Level::Info ? "info" : level == Level::Warn ? "warning" : "error";
    // A string_view need not end in a zero, so its length goes in as the precision.
    std::fprintf(stderr, "tinyday %s: %.*s\n", tag, static_cast<int>(message.size()), message.data());
}
}  // namespace

void info(std::string_view m) { emit(Level::Info, m); }
void warn(std::string_view m) { emit(Level::Warn, m); }
void error(std::string_view m) { emit(Level::Error, m); }

Sink setSink(Sink s) { return std::exchange(sink(), std::move(s)); }

}  // namespace td::log
