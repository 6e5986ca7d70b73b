/*
 * Decides which addresses the promotion may use and builds store page addresses. LinkPolicy
 * reduces both its entries and the addresses it is asked about to the same "host:port" key, so a
 * check is a plain comparison of whole keys. storePage relies on isPackageName before it puts a
 * name into an address.
 */
#include "services/promo/promo_links.h"

#include <algorithm>
#include <cctype>

#include "platform/net/url.h"

namespace td::promo {

namespace {
std::string key(const net::Url& u) { return u.host + ":" + std::to_string(u.port); }
}  // namespace

LinkPolicy::LinkPolicy(const std::vector<std::string>& hosts) {
    for (auto& h : hosts) allow(h);
}

void LinkPolicy::allow(const std::string& host) {
    net::Url u;
    // Read as an address so "Host:443" and "host" give the same entry.
    if (!net::parseUrl("https://" + host + "/", u)) return;
    hosts_.push_back(key(u));
}

void LinkPolicy::allowHostOf(const std::string& url) {
    net::Url u;
    if (net::parseUrl(url, u)) hosts_.push_back(key(u));
}

bool LinkPolicy::allows(std::string_view url) const {
    net::Url u;
    if (!net::parseUrl(url, u)) return false;
    // A loopback host is excused from https only; its host and port must still be in the list, for
    // example "localhost:8080".
    if (u.scheme != "https" && !net::isLoopbackHost(u.host)) return false;
    return std::find(hosts_.begin(), hosts_.end(), key(u)) != hosts_.end();
}

bool isPackageName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    int parts = 0;
    size_t start = 0;
    // Equality is let in so that a trailing dot is caught: for "com." the second pass starts at
    // the end, finds an empty part and refuses the name.
    while (start <= name.size()) {
        size_t dot = name.find('.', start);
        std::string_view part = name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part.front()))) return false;
        for (unsigned char c : part)
            if (!std::isalnum(c) && c != '_') return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts >= 2;
}

std::string storePage(std::string_view form, std::string_view package) {
    size_t at = form.find("{id}");
    if (at == std::string_view::npos || !isPackageName(package)) return {};
    std::string out(form.substr(0, at));
    out += net::percentEncode(package);
    // The 4 is the length of "{id}". Only its first occurrence is replaced.
    out += form.substr(at + 4);
    return out;
}

}  // namespace td::promo
