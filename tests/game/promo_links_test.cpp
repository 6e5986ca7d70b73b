// Where the cross-promotion may send the player, and how long it waits after failures.
#include <gtest/gtest.h>

#include "platform/net/url.h"
#include "services/promo/promo_links.h"
#include "services/promo/retry.h"

namespace td {
namespace {

// An entry without a port stands for https on 443, so promo.example passes with or without ":443",
// while cdn.example:8443 passes on 8443 alone. Scheme and host match in any letter case, and the
// host must match whole, not as a prefix.
TEST(PromoLinks, OnlyHttpsToAllowedHostsAndPlainHttpOnlyToThisMachine) {
    promo::LinkPolicy links({"promo.example", "cdn.example:8443"});
    // Adds this address's host together with its port: 4000 passes below over plain http and 4001
    // does not.
    links.allowHostOf("http://127.0.0.1:4000/list.json");
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://promo.example/icon.png", true},
        {"HTTPS://PROMO.EXAMPLE/icon.png", true},
        {"https://promo.example:443/icon.png", true},
        {"https://cdn.example:8443/a.png", true},
        {"http://127.0.0.1:4000/icon.png", true},
        {"http://promo.example/icon.png", false},         // not https
        {"https://cdn.example/a.png", false},              // the allowed port only
        {"https://evil.example/icon.png", false},
        {"https://promo.example.evil.example/x", false},
        {"https://promo.example@evil.example/x", false},   // a user name hiding the real host
        {"https://evil.example\\@promo.example/x", false},
        {"https://promo.example /x", false},
        {"http://127.0.0.1:4001/icon.png", false},         // another port of this machine
        {"http://127.evil.example:4000/x", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(links.allows(c.url), c.allowed) << c.url;
}

TEST(PromoLinks, StorePagesTakeOnlyPackageNamesAndEncodeThem) {
    const char* form = "https://play.google.com/store/apps/details?id={id}";
    EXPECT_EQ(promo::storePage(form, "com.tinyday.farm"), "https://play.google.com/store/apps/details?id=com.tinyday.farm");
    EXPECT_EQ(promo::storePage(form, "com.tiny_day.v2"), "https://play.google.com/store/apps/details?id=com.tiny_day.v2");
    // A name needs at least two dot-separated parts, none empty, and the first may not begin with
    // a digit. A refused name gives an empty string, not a partly encoded link.
    for (const char* bad : {"com.x&referrer=evil", "com", "com..x", "1com.x", "com.x/../y", "com.x y", "", ".com.x", "com.x."})
        EXPECT_EQ(promo::storePage(form, bad), "") << bad;
    EXPECT_EQ(promo::storePage("https://store.example/app", "com.x.y"), "") << "a form without {id}";
    // The encoder works on bytes, so é becomes its two UTF-8 bytes, and a space becomes %20 rather
    // than a plus sign.
    EXPECT_EQ(net::percentEncode("a b&c/é"), "a%20b%26c%2F%C3%A9");
}

TEST(PromoRetry, WaitsDoubleWithJitterFromAtLeastASecondUpToTheCap) {
    EXPECT_FLOAT_EQ(promo::retryWait(1, 2, 120, 0), 2);
    EXPECT_FLOAT_EQ(promo::retryWait(1, 2, 120, 1), 1);
    // The wait doubles with each try after the first: 2 * 2 * 2 * 2 = 16 at try 4.
    EXPECT_FLOAT_EQ(promo::retryWait(4, 2, 120, 0), 16);
    EXPECT_FLOAT_EQ(promo::retryWait(40, 2, 120, 0), 120);
    // Jitter takes off up to half, and it is applied after the cap: 120 becomes 60.
    EXPECT_FLOAT_EQ(promo::retryWait(40, 2, 120, 1), 60);
    // The one-second floor holds for the result after jitter; raising only the first wait to 1
    // would give 0.75 here.
    EXPECT_FLOAT_EQ(promo::retryWait(1, 0, 120, 0.5f), 1) << "a first wait of 0 still waits a second";
    EXPECT_FLOAT_EQ(promo::retryWait(1, -5, 120, 0.5f), 1);
}

}  // namespace
}  // namespace td
