#include "platform/store/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace td {

InstanceLock::~InstanceLock() { release(); }

void InstanceLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing drops the lock; the file stays for the next run
    fd_ = -1;
}

bool InstanceLock::acquire(const std::string& dir, std::string& error) {
    release();
    if (dir.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = dir + "/" + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return true;  // unwritable (or not ours): see the header
    // The kernel drops a lock with its holder, so a killed game never leaves its folder locked.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        if (why != EWOULDBLOCK) return true;
        error = "another Tiny Day is already running with the data folder " + dir + "; close it first";
        return false;
    }
    fd_ = fd;
    return true;
}

}  // namespace td
