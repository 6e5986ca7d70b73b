// Web addresses, read strictly: only absolute http and https addresses with a plain host, so a
// check on the host cannot be fooled by user names ("https://good@evil/"), backslashes, spaces or
// control characters.
#pragma once
#include <string>
#include <string_view>

namespace td::net {

struct Url {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // lower case; IPv6 literals keep their brackets
    int port = 0;        // the explicit port, or the scheme's own (80, 443)
    bool explicitPort = false;
    std::string target;  // path and query, "/" when empty
};

// False when `text` is not such an address.
bool parseUrl(std::string_view text, Url& out);
// 127.0.0.1 (and the rest of 127/8), ::1 and localhost.
bool isLoopbackHost(std::string_view host);
// Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
std::string percentEncode(std::string_view text);

}  // namespace td::net
