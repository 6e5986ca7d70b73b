// Plain diagnostic log lines. Tests can capture them to assert on what was reported.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace td::log {

enum class Level { Info, Warn, Error };

void info(std::string_view message);
void warn(std::string_view message);
void error(std::string_view message);

// Replaces the sink (stderr by default); pass nullptr to restore it. Returns the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink setSink(Sink sink);

}  // namespace td::log
