#include "platform/device/device.h"

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    const char* url;
    bool opened;
};
class DeviceUrl : public ::testing::TestWithParam<UrlCase> {};

// Only plain web addresses reach the browser launcher; anything else could run a local program.
TEST_P(DeviceUrl, OpensOnlyWebAddresses) {
    td::Device d;  // launchBrowser is off: addresses are recorded, nothing is started
    d.openUrl(GetParam().url);
    EXPECT_EQ(d.openedUrls.size(), GetParam().opened ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(
    Addresses, DeviceUrl,
    ::testing::Values(UrlCase{"https://play.google.com/store/apps/details?id=com.example.tinyday", true},
                      UrlCase{"http://example.com/privacy", true}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"market://details?id=x", false}, UrlCase{"--help", false},
                      UrlCase{"https://example.com/a b", false}, UrlCase{"https://example.com/\n", false},
                      UrlCase{"", false}, UrlCase{"https://", false}));

}  // namespace
