// Files that are either wholly there or not at all: a picture saved by the child must never turn
// into half a file when the game is killed or the power goes mid-save.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace td {

// The suffix of the temporary file a write goes through; readers of a folder skip such files.
inline constexpr const char* kPartialSuffix = ".part";

// Writes `bytes` next to `path` under a temporary name, makes sure they reached the disk, then
// renames the file into place and syncs the folder. A crash at any point leaves the old file (or
// none) and at worst a stray temporary file. False with `error` set on failure; nothing is
// replaced then.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace td
