// Device services: a web address opened in the browser, a short vibration, the landscape lock and
// quitting. On desktop, vibration and the lock do nothing but are counted for the state dump.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace td {

class Device {
public:
    // Opens an http(s) address in the browser; anything else is refused with a log line.
    void openUrl(const std::string& url);
    static bool isWebAddress(const std::string& url);
    void vibrate() { ++vibrations; }
    void lockLandscape() { landscapeLocked = true; }
    void quit() { quitRequested = true; }

    bool launchBrowser = false;  // headless runs only record the addresses
    // Opens an address itself instead of starting xdg-open (set by the browser build's backend).
    std::function<void(const std::string&)> opener;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool landscapeLocked = false;
    bool quitRequested = false;
};

}  // namespace td
