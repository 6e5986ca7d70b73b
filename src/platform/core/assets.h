// Where the game's files are: the assets folder found next to the binary, or a folder given with
// --assets laid over it (a test fixture that brings only its scenes still finds the game's art).
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace td {

class Assets {
public:
    void setRoot(std::string root) {
        root_ = std::move(root);
        found_.clear();
    }
    // A folder searched after the root for files the root does not have.
    void addFallback(std::string folder);
    const std::string& root() const { return root_; }
    // The full path of a file: under the root, else under the first fallback that has it, else
    // (for messages) where the root would hold it. A path that is already absolute is kept.
    std::string path(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // The assets folder beside the running binary, or "" when none is found.
    static std::string findBesideExecutable();

private:
    std::string root_;
    std::vector<std::string> fallbacks_;
    // Where each file was found among the folders: drawing asks for every image every frame.
    mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace td
