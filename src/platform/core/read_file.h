// Reading a whole file that a person may have put anything in place of: only a regular file is
// read (a FIFO would block the start for good, /dev/zero never ends), and only up to a size cap.
#pragma once
#include <cstddef>
#include <string>

namespace td {

// Reads all of `path` into `out`. False with `error` set ("is a folder", "is not a regular
// file", "is larger than 1048576 bytes", the system's reason) when it cannot; `out` is then empty.
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error);

}  // namespace td
