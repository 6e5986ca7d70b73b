// Collects the log lines written while it lives, then gives the log back to whoever had it before.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace td::testing {

class LogCapture {
public:
    LogCapture() : previous_(log::setSink([this](log::Level, std::string_view m) { lines.emplace_back(m); })) {}
    ~LogCapture() { log::setSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A line exactly so.
    bool has(std::string_view line) const {
        for (auto& l : lines)
            if (l == line) return true;
        return false;
    }
    // Some line holds `text`.
    bool mentions(std::string_view text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    log::Sink previous_;
};

}  // namespace td::testing
