// Where the cross-promotion may fetch from and send the player: https to the hosts the scene
// allows (plain http only to this machine, for a publisher's local check and the tests), and the
// store page of a package whose name has the store's form.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace td::promo {

class LinkPolicy {
public:
    LinkPolicy() = default;
    // Entries are "host" (its https port) or "host:port".
    explicit LinkPolicy(const std::vector<std::string>& hosts);
    void allow(const std::string& host);
    // Allows the host of `url` (the list's own address, set with the scene or on the command line).
    void allowHostOf(const std::string& url);
    bool allows(std::string_view url) const;

private:
    std::vector<std::string> hosts_;  // "host:port", lower case
};

// "com.example.app": two or more dot-separated parts, each a letter then letters, digits or "_".
bool isPackageName(std::string_view name);
// The form with "{id}" replaced by the percent-encoded package; "" when the name is not a package
// name or the form has no "{id}".
std::string storePage(std::string_view form, std::string_view package);

}  // namespace td::promo
