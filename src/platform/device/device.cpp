#include "platform/device/device.h"

namespace td {
void Device::openUrl(const std::string& url) { openedUrls.push_back(url); }
}  // namespace td
