// One promoted app, as the publisher's list gives it, and the reading of that list. The list is a
// JSON array of flat objects with "id", "bundle_id", "image_url", "image_link", "hit_link" and
// "active"; it is read whole with a real parser and committed whole: a record of the wrong shape
// is skipped with a log line and never spoils the others.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "services/promo/promo_links.h"

namespace td::promo {

struct IconAd {
    int id = 0;
    std::string bundle_id;
    std::string image_url;  // read but not used
    bool active = false;
    std::string image_link;
    std::string hit_link;  // may be empty: then a tap sends nothing

    // Ours, not the server's.
    std::string myTexture;      // the decoded icon, a PNG file in the data folder
    bool ready = false;         // the icon can be shown
    std::string spriteRunTime;  // the image the placements show (the same file)
};

struct ListRead {
    bool ok = false;                    // the body is a list; false leaves the last list in place
    std::vector<IconAd> ads;            // the good records, in the server's order
    std::vector<std::string> problems;  // why the list or a record was not taken, a line each
};

struct ListRules {
    LinkPolicy links;
    size_t maxRecords = 32;
};

// Accepts what the first reader of this list did too: a byte-order mark, white space and
// pretty-printing, and a comma after the last record.
ListRead readIconList(std::string_view body, const ListRules& rules);

}  // namespace td::promo
