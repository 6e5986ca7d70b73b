/*
 * Opens a path, checks what was opened and copies its bytes into memory under a size limit. Type
 * and size are asked of the descriptor, not the path, so they describe the very file that is read
 * even if the path is replaced meanwhile. On success error keeps whatever it held before.
 */
#include "platform/core/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace td {

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    // Non-blocking, so that opening a FIFO returns at once; it is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
        ::close(fd);
        return false;
    }
    const std::string tooBig = "is larger than " + std::to_string(maxBytes) + " bytes";
    // Files under /proc report a size of 0 and pass here, so the loop below counts for itself.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = tooBig;
        ::close(fd);
        return false;
    }
    // The size may change under us: read until the end, but never past the cap.
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // An interrupted read took no bytes, so repeating it loses nothing.
            if (errno == EINTR || errno == EAGAIN) continue;
            error = std::strerror(errno);
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        // Tested before appending, so out never exceeds maxBytes; a file of exactly maxBytes is
        // accepted.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            error = tooBig;
            ::close(fd);
            out.clear();
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace td
