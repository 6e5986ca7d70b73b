// The last good list and its icons, kept in the data folder (promo/) so the icons show when the
// device is offline. Each piece is good for a time to live, counted from when it was written;
// every write goes to a temporary file first and is renamed into place.
#pragma once
#include <optional>
#include <string>

#include "platform/backend/pixel_image.h"

namespace td::promo {

class PromoCache {
public:
    // `dataDir` is the game's data folder; "" keeps nothing (and no icon can be shown).
    void open(const std::string& dataDir, double maxAgeSeconds);
    bool enabled() const { return !dir_.empty(); }

    // The list body saved last, while it is younger than the time to live.
    std::optional<std::string> list() const;
    void saveList(const std::string& body);

    // The file that holds the icon fetched from `imageLink`.
    std::string iconFile(const std::string& imageLink) const;
    bool hasFreshIcon(const std::string& imageLink) const;
    bool saveIcon(const std::string& imageLink, const PixelImage& icon, std::string& error);

private:
    bool fresh(const std::string& file) const;
    std::string dir_;
    double maxAge_ = 0;
};

}  // namespace td::promo
