#include "platform/device/device.h"

#include <gtest/gtest.h>

#include "support/cases.h"

namespace {

struct UrlCase : td::testing::NamedCase {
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
    ::testing::Values(UrlCase{"store_page", "https://play.google.com/store/apps/details?id=com.example.tinyday", true},
                      UrlCase{"plain_http", "http://example.com/privacy", true},
                      UrlCase{"local_file", "file:///etc/passwd", false},
                      UrlCase{"other_scheme", "market://details?id=x", false},
                      UrlCase{"program_option", "--help", false},
                      UrlCase{"space", "https://example.com/a b", false},
                      UrlCase{"line_break", "https://example.com/\n", false},
                      UrlCase{"empty", "", false},
                      UrlCase{"no_host", "https://", false}),
    td::testing::CaseName{});

}  // namespace
