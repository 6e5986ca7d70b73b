// One running game per data folder. Two instances writing the same settings and pictures would
// each think their file the latest; the second one is told so and stops before it writes.
#pragma once
#include <string>

namespace td {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock of `dir` (its file "tinyday.lock", made with the folder when missing).
    // False with `error` when another running instance holds it. A folder that cannot be written
    // is no reason to stop: nothing can be saved there by anyone, so it runs unlocked.
    bool acquire(const std::string& dir, std::string& error);
    bool held() const { return fd_ >= 0; }
    void release();

    static constexpr const char* kFileName = "tinyday.lock";

private:
    int fd_ = -1;
};

}  // namespace td
