// Where the settings live between runs when they are not a file in a folder: the browser build
// keeps them in the page's storage. The store is a handful of integers, so values move as a whole.
#pragma once
#include <map>
#include <string>

namespace td {

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    // Every value kept. A value that does not read as an integer is left out, with a log line.
    virtual std::map<std::string, int> load() = 0;
    // Keeps exactly `values` (keys not among them are removed). False when the storage refused.
    virtual bool save(const std::map<std::string, int>& values) = 0;
    // Where the values are, for messages ("the browser's local storage").
    virtual std::string describe() const = 0;
};

}  // namespace td
