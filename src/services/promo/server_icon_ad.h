// The cross-promotion service: one per run, kept across scenes, made by the menu from its prefab
// the first time it shows. It fetches the publisher's list once (waiting while offline, backing
// off after failures, a bounded number of tries), fetches the icon of each active record a
// placement asks for, and keeps both in the data folder for offline runs. Its canvas holds the
// menu's icons and shows only while the menu runs; grown-ups can switch it all off.
#pragma once
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/net/http.h"
#include "platform/scene/script.h"
#include "platform/scene/statics.h"
#include "services/promo/icon_ad.h"
#include "services/promo/promo_cache.h"

namespace td {

class ServerIconAD : public Script {
public:
    TD_SCRIPT(ServerIconAD)
    void bind(Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;

    // The one service of the run, or null before the menu made it (or with other apps off).
    static ServerIconAD* serverAdInstance();
    // Makes the service from `prefab` among the kept objects, once per run. Null when other apps
    // are switched off or the prefab does not load.
    static ServerIconAD* ensure(const std::string& prefab);
    // The grown-ups' "show other apps" switch (settings key "showOtherApps", on unless set to 0).
    static constexpr const char* kShowKey = "showOtherApps";
    static bool shownBySettings();
    // A list address given on the command line, used instead of fetchURL ("" = none).
    static inline Static<std::string> listOverride{"ServerIconAD.listOverride"};

    // Set with the scene (the prefab).
    std::string fetchURL;
    std::vector<std::string> allowedHosts;  // where icons and taps may go ("host" or "host:port")
    std::string storeAddress;               // the store page, "{id}" standing for the package
    std::string menuScene;                  // the canvas shows only while this scene runs
    int waitTime = 1;                       // first wait while offline, seconds (1 to 10)
    std::vector<ObjRef> iconsPlacements;    // 0 and 1 on the menu; 2, the pop-up's, joins when it starts
    float connectTimeout = 5, requestTimeout = 10;
    int maxListTries = 6;                   // list requests in one run
    float firstRetryWait = 2, longestRetryWait = 120;
    int maxListBytes = 256 * 1024, maxRecords = 32;
    int maxIconBytes = 512 * 1024, maxIconSide = 1024;
    float keepDays = 7;                     // how long the kept list and icons are good for

    // The state.
    std::vector<promo::IconAd> fetchedAds;
    bool adsFetched = false;
    std::vector<ObjRef> attachedObjects;
    int listRequests = 0;  // sent in this run
    int iconRequests = 0;

    // Public actions for buttons and pop-ups.
    void EnableMenuIconAd();
    void DisableMenuIconAd();
    void EnablePopupIconAd();
    void DisablePopupIconAd();

    // For the placements: asks for the icon of the active record `id` (fetched once, or taken
    // from the data folder), and the record once its icon is ready (null before).
    void want(int id);
    const promo::IconAd* readyAd(int id) const;
    // The placement shows an icon; a placement that is not the service's own joins as `slot`.
    void attach(Object& placement);
    void adopt(Object& placement, int slot);
    // The store page of the app and its hit request. The caller has passed the grown-ups' gate.
    void CallIcon(const promo::IconAd& ad);
    // Whether icons may show and requests go out now (the grown-ups' switch).
    bool live() const;

private:
    struct IconJob {
        enum class State { Loading, Failed, Ready } state = State::Loading;
        std::string file;
    };
    // An answer shared by the request and the service waiting for it: the service may go first.
    struct Answer {
        bool done = false;
        net::HttpResponse response;
    };
    enum class Send { Sent, Offline, NoNetwork };
    Routine listRequest();
    Send sendList();
    float offlineWait();
    bool listAnswered();  // true once a list is in; else retryAfter_ says how long to wait
    void commit(std::vector<promo::IconAd> ads);
    void markReady();
    void iconArrived(const std::string& link, const std::string& body, int status, bool networkError, const std::string& error);
    void showCanvas();
    std::string listAddress() const;

    std::shared_ptr<Answer> answer_;
    int failures_ = 0;
    float retryAfter_ = 1;
    promo::ListRules rules_;
    promo::PromoCache cache_;
    std::map<std::string, IconJob> icons_;  // by image_link
    std::mt19937 jitter_{std::random_device{}()};
};

}  // namespace td
