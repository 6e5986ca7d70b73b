/*
 * Replaces a file so that a reader finds either the old contents or the new, not a half-written
 * mix. The bytes go to a uniquely named temporary beside the target, are flushed and closed, and
 * then the temporary is renamed over the target and the folder synced. A failure before the rename
 * completes leaves the target as it was and removes the temporary. removePartialFiles clears
 * temporaries left by interrupted runs.
 */
#include "platform/store/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace td {
namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, const uint8_t* p, size_t left) {
    while (left > 0) {
        // write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts 4
        // further on with 6 left. A signal before any byte is written just means trying again.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The folder's own entry must reach the disk too, or the rename may be lost in a power cut.
void syncFolder(const fs::path& dir) {
    // A bare file name has no parent path, so the current folder is synced instead. Failure here
    // is not reported, as the new file is already in place.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A name no other write uses, in this process or another: two writers that shared one temporary
// name could each truncate the other's half-written file and rename it into place.
int openUniqueTemporary(const std::string& path, std::string& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + kPartialSuffix;
        // O_EXCL makes creation fail if the name exists, for example left by an earlier process
        // with the same id; the next attempt then has a new counter value.
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    return writeFileAtomically(path, bytes.data(), bytes.size(), error);
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string& error) {
    std::string tmp;
    int fd = openUniqueTemporary(path, tmp);
    if (fd < 0) {
        error = "cannot write " + tmp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), size);
    if (!ok) error = "cannot write " + tmp + ": " + std::strerror(errno);
    // Flushed before the rename, or a power cut could leave the final name on a file whose data
    // never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        error = "cannot flush " + tmp + ": " + std::strerror(errno);
        ok = false;
    }
    // The descriptor is closed even after a failure, but the first error message is kept.
    if (::close(fd) != 0 && ok) {
        error = "cannot close " + tmp + ": " + std::strerror(errno);
        ok = false;
    }
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        if (ec) {
            error = "cannot move " + tmp + " into place: " + ec.message();
            ok = false;
        }
    }
    if (!ok) {
        std::remove(tmp.c_str());
        return false;
    }
    syncFolder(fs::path(path).parent_path());
    return true;
}

// Must not run while a matching write is under way, as its temporary would match too. The stem is
// compared with a dot after it, so "save" does not match "save2" files. Matches are gathered first
// and removed after the walk, so the folder does not change under the iterator.
void removePartialFiles(const std::string& folder, const std::string& stem) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return;
    const std::string suffix = kPartialSuffix;
    std::vector<fs::path> stray;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            (stem.empty() || name.rfind(stem + ".", 0) == 0))
            stray.push_back(it->path());
    }
    for (auto& p : stray) fs::remove(p, ec);
}

}  // namespace td
