// The browser has no processes to start. Device::openUrl goes through the page instead (page.cpp);
// this only lets its desktop path link, and tells any caller that nothing was started.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    return ENOSYS;
}
