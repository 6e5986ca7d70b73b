/*
 * Splits an http or https address into scheme, host, port and request target, recognises loopback
 * hosts, and escapes text for use in an address. The parser refuses doubtful input rather than
 * repairing it. It lower-cases the host, and isLoopbackHost compares exactly, so pass that
 * function the host parseUrl produced.
 */
#include "platform/net/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace td::net {

namespace {
// tolower is undefined for negative values, hence the unsigned char parameter.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
bool hostChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; }
}  // namespace

bool parseUrl(std::string_view text, Url& out) {
    // A later failure can leave some parts filled in, so use out only when the result is true.
    out = {};
    for (unsigned char c : text)
        if (c <= 0x20 || c >= 0x7f || c == '\\') return false;
    size_t sep = text.find("://");
    if (sep == std::string_view::npos) return false;
    out.scheme = lower(text.substr(0, sep));
    if (out.scheme != "http" && out.scheme != "https") return false;
    std::string_view rest = text.substr(sep + 3);
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view target = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    // Text before an @ is a user name, not the host, so such an authority is refused whole.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;

    std::string_view host = authority, port;
    if (authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        // The brackets stay part of the host, which is the form isLoopbackHost expects for
        // "[::1]".
        host = authority.substr(0, close + 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
        }
        // Checks the characters only, not whether they form a valid IPv6 address.
        for (unsigned char c : host.substr(1, host.size() - 2))
            if (!std::isxdigit(c) && c != ':' && c != '.') return false;
    } else {
        size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), [](unsigned char c) { return hostChar(c); })) return false;
    }
    out.host = lower(host);
    out.port = out.scheme == "https" ? 443 : 80;
    // An empty port means either no colon or a colon with nothing after it; the last character
    // tells them apart, and the second is refused.
    if (!port.empty()) {
        int p = 0;
        auto r = std::from_chars(port.data(), port.data() + port.size(), p);
        // from_chars stops at the first non-digit, so "80x" would read as 80; the pointer test
        // refuses it.
        if (r.ec != std::errc() || r.ptr != port.data() + port.size() || p < 1 || p > 65535) return false;
        out.port = p;
        out.explicitPort = true;
    } else if (authority.back() == ':') {
        return false;
    }
    // The fragment never goes to the server.
    if (size_t hash = target.find('#'); hash != std::string_view::npos) target = target.substr(0, hash);
    out.target = target.empty() ? "/" : std::string(target);
    // A query straight after the host still needs a path: "?q=1" becomes "/?q=1".
    if (out.target.front() == '?') out.target = "/" + out.target;
    return true;
}

bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.x.y.z in dotted digits only: "127.evil.com" is a name, not the loopback address.
    if (host.substr(0, 4) != "127.") return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return dots == 3;
}

// Escapes byte by byte: a space becomes %20, and a UTF-8 letter stored as C3 A9 becomes %C3%A9.
// Slashes and ampersands are escaped too, so pass one component, not a whole address.
std::string percentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace td::net
