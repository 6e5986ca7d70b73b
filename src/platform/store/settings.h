// The settings store: integers by key that survive the program, in the user's data folder.
// Every change is written at once and atomically (temporary file, flush, rename), so a crash or a
// power cut leaves either the old file or the new one. A damaged file costs only its bad entries:
// the good ones are read, one line names the rest, and the file is kept aside under another name
// before anything replaces it.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/store/settings_storage.h"

namespace td {

class Settings {
public:
    // Reads `dir`/settings.json (missing: defaults). An empty dir keeps the store in memory only.
    void open(const std::string& dir);
    // Keeps the values in `storage` instead of a folder (the browser build).
    void open(std::unique_ptr<SettingsStorage> storage);
    // The user's data folder for the game ($XDG_DATA_HOME/tinyday or ~/.local/share/tinyday).
    static std::string defaultDir();

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    bool has(const std::string& key) const;
    const std::map<std::string, int>& all() const { return values_; }
    // Forgets one value, so it reads as its default again.
    void erase(const std::string& key);
    // Forgets every value (and writes the empty store).
    void clear();

    std::string filePath() const;
    // The data folder the store lives in ("" when it is kept in memory only); other saved things
    // (the colouring gallery) go beside it.
    const std::string& dir() const { return dir_; }
    // Where the last corrupt file was moved ("" when none was).
    const std::string& keptAside() const { return keptAside_; }
    // Removes temporary files that killed writes left in the folder. Only the instance that holds
    // the folder's lock (InstanceLock) may call it: another's write may be under way otherwise.
    void removeLeftovers() const;

private:
    void save();
    void keepCorruptFileAside();

    std::string dir_;
    std::unique_ptr<SettingsStorage> storage_;
    std::map<std::string, int> values_;
    bool corrupt_ = false;        // the file on disk had bad entries; move it before replacing it
    bool warnedWrite_ = false;    // one log line for an unwritable folder, not one per change
    std::string keptAside_;
};

}  // namespace td
