// Where the game's files are: the assets folder found next to the binary (or given with --assets).
#pragma once
#include <string>

namespace td {

class Assets {
public:
    void setRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    bool exists(const std::string& relative) const;
    // The assets folder beside the running binary, or "" when none is found.
    static std::string findBesideExecutable();

private:
    std::string root_;
};

}  // namespace td
