// The settings store: integers by key that survive the program, in the user's data folder.
// (Skeleton: the store module makes it persistent, atomic and robust to corrupt files.)
#pragma once
#include <map>
#include <string>

namespace td {

class Settings {
public:
    // Uses `dir`/settings.json; a missing or unreadable file reads as defaults.
    void open(const std::string& dir);
    // The user's data folder for the game ($XDG_DATA_HOME/tinyday or ~/.local/share/tinyday).
    static std::string defaultDir();
    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    bool has(const std::string& key) const;
    const std::map<std::string, int>& all() const { return values_; }
    void clear();

private:
    std::string dir_;
    std::map<std::string, int> values_;
};

}  // namespace td
