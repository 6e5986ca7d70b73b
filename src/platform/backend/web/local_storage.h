// The settings in the browser's local storage, one item a key under the "tinyday." prefix (other
// games may share the page's origin), each value written as soon as it changes.
#pragma once
#include "platform/store/settings_storage.h"

namespace td {

class LocalStorageSettings : public SettingsStorage {
public:
    static constexpr const char* kPrefix = "tinyday.";
    std::map<std::string, int> load() override;
    bool save(const std::map<std::string, int>& values) override;
    std::string describe() const override { return "the browser's local storage"; }
};

}  // namespace td
