// The child's saved pictures: PNG files in a folder of the data folder, kept across runs. A save
// goes through a temporary file and a rename, so a crash mid-save loses nothing already there and
// leaves no half picture; at most `keep` pictures stay, the oldest going once a new one is safe.
//
//   paint::Gallery gallery(paint::Gallery::folderIn(engine().settings.dir()));
//   std::string file = gallery.save(picture, error);   // "" and `error` when it failed
//   for (const std::string& p : gallery.pictures()) ... // oldest first
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/backend/pixel_image.h"

namespace td::paint {

class Gallery {
public:
    static constexpr size_t kKeep = 6;

    // An empty folder keeps nothing (a game with no data folder): saves fail quietly.
    explicit Gallery(std::string folder, size_t keep = kKeep);
    // Where the pictures of a data folder go ("" for none).
    static std::string folderIn(const std::string& dataDir);

    const std::string& folder() const { return folder_; }
    // The saved pictures, oldest first, as full paths. Files still being written and anything
    // else in the folder are left out.
    std::vector<std::string> pictures() const;
    // Saves the picture as the newest and returns its path; "" with `error` set when it could not
    // be saved (the pictures already there are untouched then).
    std::string save(const PixelImage& picture, std::string& error);
    // Takes away what a save cut short left behind.
    void removeLeftovers() const;

private:
    std::string folder_;
    size_t keep_;
};

}  // namespace td::paint
