// Files that are either wholly there or not at all: a picture saved by the child must never turn
// into half a file when the game is killed or the power goes mid-save.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace td {

// The suffix of the temporary file a write goes through; readers of a folder skip such files.
inline constexpr const char* kPartialSuffix = ".part";

// Writes `bytes` next to `path` under a temporary name of its own ("<path>.<pid>-<n>.part"), makes
// sure they reached the disk, then renames the file into place and syncs the folder. A crash at
// any point leaves the old file (or none) and at worst a stray temporary file. False with `error`
// set on failure; nothing is replaced then.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string& error);

// Removes the stray temporary files of earlier writes in `folder` (only those of files named
// `stem` when it is given). Only the one instance that owns the folder may call it.
void removePartialFiles(const std::string& folder, const std::string& stem = {});

}  // namespace td
