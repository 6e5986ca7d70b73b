#include "platform/device/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/core/log.h"

extern char** environ;

namespace td {

bool Device::isWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!starts("https://") && !starts("http://")) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
    return url.size() > 8;
}

void Device::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        log::warn("device: not opening \"" + url + "\": only http and https addresses are opened");
        return;
    }
    openedUrls.push_back(url);
    if (!launchBrowser) return;
    if (opener) {
        opener(url);
        return;
    }
    // Straight to xdg-open with the address as one argument: no shell ever sees it.
    std::signal(SIGCHLD, SIG_IGN);  // the browser launcher is never waited for; leave no zombie
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        log::warn("device: cannot start xdg-open to show " + url);
}

}  // namespace td
