/*
 * Runs the promotion from list to tap. start() shows what the cache still holds, then
 * listRequest() loops until a fresh list is in, the tries are used up or there is no network to
 * use. commit() replaces fetchedAds, while icons_ tracks each picture by its address and outlives
 * such a replacement; markReady() joins the two again. Placements call want() to have an icon
 * fetched and then readyAd() to get the record once it can be shown. The grown-ups' switch, read
 * through live(), is checked again at each of these steps.
 */
#include "services/promo/server_icon_ad.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/image/image_codec.h"
#include "platform/net/http.h"
#include "platform/scene/files/scene_loader.h"
#include "platform/scene/object.h"
#include "services/promo/retry.h"

namespace td {

using promo::IconAd;

namespace {
// References that are empty or whose object is gone are skipped, so gaps in iconsPlacements do no
// harm.
void setActive(const ObjRef& r, bool on) {
    if (Object* o = r.get()) o->setActive(on);
}
}  // namespace

void ServerIconAD::bind(Fields& f) {
    f.field("fetchURL", fetchURL)
        .field("allowedHosts", allowedHosts)
        .field("storeAddress", storeAddress)
        .field("menuScene", menuScene)
        .field("waitTime", waitTime).optional()
        .field("iconsPlacements", iconsPlacements)
        .field("connectTimeout", connectTimeout).optional()
        .field("requestTimeout", requestTimeout).optional()
        .field("maxListTries", maxListTries).optional()
        .field("firstRetryWait", firstRetryWait).optional()
        .field("longestRetryWait", longestRetryWait).optional()
        .field("maxListBytes", maxListBytes).optional()
        .field("maxRecords", maxRecords).optional()
        .field("maxIconBytes", maxIconBytes).optional()
        .field("maxIconSide", maxIconSide).optional()
        .field("keepDays", keepDays).optional()
        .field("adsFetched", adsFetched).state()
        .field("attachedObjects", attachedObjects).state()
        .field("listRequests", listRequests).state()
        .field("iconRequests", iconRequests).state();
    f.method("EnableMenuIconAd", [this] { EnableMenuIconAd(); });
    f.method("DisableMenuIconAd", [this] { DisableMenuIconAd(); });
    f.method("EnablePopupIconAd", [this] { EnablePopupIconAd(); });
    f.method("DisablePopupIconAd", [this] { DisablePopupIconAd(); });
}

ServerIconAD* ServerIconAD::serverAdInstance() { return engine().services.find<ServerIconAD>(); }

bool ServerIconAD::shownBySettings() { return engine().settings.getInt(kShowKey, 1) != 0; }

// A service that already exists is returned even while the switch is off; the switch only stops a
// new one from being made. Registration happens in awake(), and that is what lets later calls find
// this copy.
ServerIconAD* ServerIconAD::ensure(const std::string& prefab) {
    if (ServerIconAD* s = serverAdInstance()) return s;
    if (!shownBySettings()) return nullptr;
    SceneLoader* loader = SceneLoader::current();
    if (!loader) return nullptr;
    // Made straight among the kept objects: a menu loaded again never holds a second copy.
    std::vector<std::string> errors;
    Scene& kept = engine().scenes.kept();
    Object* o = loader->instantiatePrefab(kept, prefab, nullptr, errors);
    for (auto& e : errors) log::error(e);
    if (!o) return nullptr;
    kept.markNeedsStart();
    kept.awakePending();
    return o->script<ServerIconAD>();
}

void ServerIconAD::awake() { engine().services.provide(*this); }

std::string ServerIconAD::listAddress() const {
    const std::string& over = listOverride.value();
    return over.empty() ? fetchURL : over;
}

void ServerIconAD::start() {
    std::string list = listAddress();
    // The rules must be complete before the kept list is read, because its records are checked
    // again under the present hosts. The list's own host is allowed as well.
    rules_.links = promo::LinkPolicy(allowedHosts);
    rules_.links.allowHostOf(list);
    // At least 1: a negative setting cast to size_t would become a huge limit.
    rules_.maxRecords = static_cast<size_t>(std::max(1, maxRecords));
    std::string settingsFile = engine().settings.filePath();
    // The cache lives beside the settings file. Without such a file it gets an empty folder name
    // and stays disabled. keepDays is turned into seconds: 7 days give 604800.
    cache_.open(settingsFile.empty() ? std::string() : std::filesystem::path(settingsFile).parent_path().string(),
                static_cast<double>(keepDays) * 24 * 3600);

    // Icons show at once from the last good list, offline too; the fresh list replaces it.
    if (auto kept = cache_.list()) {
        promo::ListRead read = promo::readIconList(*kept, rules_);
        if (read.ok) commit(std::move(read.ads));
    }
    startRoutine(listRequest());
}

bool ServerIconAD::live() const { return shownBySettings(); }

void ServerIconAD::update() {
    // Whoever asked for the canvas, it shows only on the menu and only with other apps on.
    Object* o = object();
    // This only ever turns the canvas off; turning it on is left to other code.
    bool onMenu = engine().scenes.currentName() == menuScene;
    if (o->canvas && o->canvas->enabled && !(onMenu && live())) o->canvas->enabled = false;
}

// The waits live here; each step's logic is a plain function, so the routine keeps no locals of
// its own across a wait.
Routine ServerIconAD::listRequest() {
    for (;;) {
        // Checked on every round, so switching other apps off pauses the loop before the next
        // request, and switching them on resumes it.
        co_await waitUntil([this] { return live(); });
        switch (sendList()) {
            case Send::NoNetwork: co_return;
            case Send::Offline:
                co_await waitRealtime(offlineWait());
                break;
            case Send::Sent:
                // Only `this` in the condition: a lambda holding a shared_ptr inside co_await is
                // destroyed twice by GCC 12.
                co_await waitUntil([this] { return answer_->done; });
                // False also covers a switch turned off during the request. That is not counted as
                // a failure, and the wait then uses the last retryAfter_, which starts at 1
                // second.
                if (listAnswered()) co_return;
                co_await waitRealtime(retryAfter_);
                break;
        }
    }
}

// Sends at most one request and tells the loop what to do next. NoNetwork ends the routine for
// good, and is also returned when the tries are used up. Offline comes before the count, so time
// without a connection costs no tries.
ServerIconAD::Send ServerIconAD::sendList() {
    net::Http* http = engine().http.get();
    std::string url = listAddress();
    if (!http || url.empty()) return Send::NoNetwork;
    if (!http->reachable(url)) return Send::Offline;
    if (listRequests >= maxListTries) {
        log::warn("promo: the list did not come after " + std::to_string(listRequests) + " tries; no more this run");
        return Send::NoNetwork;
    }
    ++listRequests;
    // Each try gets its own Answer, and the callback holds a share of it instead of `this`, so it
    // can still write its result after the service is gone.
    answer_ = std::make_shared<Answer>();
    net::HttpRequest request{url, static_cast<size_t>(std::max(1, maxListBytes)), static_cast<int>(connectTimeout * 1000),
                             static_cast<int>(requestTimeout * 1000)};
    http->get(request, [answer = answer_](const net::HttpResponse& r) {
        answer->response = r;
        answer->done = true;
    });
    return Send::Sent;
}

float ServerIconAD::offlineWait() {
    // From a waitTime of 1 the waits run 1, 2, 3 and so on up to 10 seconds, then stay at 10. The
    // clamp covers settings outside that range.
    float w = static_cast<float>(std::clamp(waitTime, 1, 10));
    if (waitTime < 10) ++waitTime;
    return w;
}

bool ServerIconAD::listAnswered() {
    const net::HttpResponse& r = answer_->response;
    if (!live()) return false;  // switched off meanwhile: the answer is not used
    std::string why;
    if (r.ok()) {
        promo::ListRead read = promo::readIconList(r.body, rules_);
        for (auto& p : read.problems) log::warn("promo: " + p);
        if (read.ok) {
            // The body is saved only after it has been read as a list, so a bad answer does not
            // overwrite the last good one.
            commit(std::move(read.ads));
            cache_.saveList(r.body);
            return true;
        }
        why = "its answer is not a list";
    } else {
        why = r.networkError ? r.error : "status " + std::to_string(r.status);
    }
    // With a first wait of 2 s, the third failure in a row gives 8 s before jitter, and so between
    // 4 and 8 s after it.
    retryAfter_ = promo::retryWait(++failures_, firstRetryWait, longestRetryWait, std::uniform_real_distribution<float>(0, 1)(jitter_));
    log::warn("promo: the list request failed (" + why + "); trying again in " + std::to_string(static_cast<int>(retryAfter_)) + " s");
    return false;
}

// Replaces the whole vector, so pointers handed out by readyAd() before this call are no longer
// valid. The new records arrive with ready unset, hence the markReady() at the end.
void ServerIconAD::commit(std::vector<IconAd> ads) {
    fetchedAds = std::move(ads);
    adsFetched = true;
    markReady();
}

void ServerIconAD::markReady() {
    // Rebuilds the flags from icons_ instead of adding to them, so it can be run at any time.
    // Records that share an image address become ready together.
    for (IconAd& ad : fetchedAds) {
        auto it = icons_.find(ad.image_link);
        ad.ready = it != icons_.end() && it->second.state == IconJob::State::Ready;
        ad.myTexture = ad.spriteRunTime = ad.ready ? it->second.file : std::string();
    }
}

void ServerIconAD::want(int id) {
    if (!live()) return;
    // An unknown or inactive id is ignored. So is an address already in icons_, whatever its
    // state: loading is not asked for twice and a failure is not tried again.
    auto ad = std::find_if(fetchedAds.begin(), fetchedAds.end(), [id](const IconAd& a) { return a.id == id && a.active; });
    if (ad == fetchedAds.end() || icons_.count(ad->image_link)) return;
    std::string link = ad->image_link;
    // Creates the entry in the Loading state before anything is sent, which is what stops a second
    // placement from sending the same request. References into a std::map stay valid when other
    // entries are added.
    IconJob& job = icons_[link];
    if (cache_.hasFreshIcon(link)) {
        job = {IconJob::State::Ready, cache_.iconFile(link)};
        markReady();
        return;
    }
    net::Http* http = engine().http.get();
    // Icons are shown from a file, so without a cache folder there is no point in fetching one.
    if (!http || !cache_.enabled()) {
        job.state = IconJob::State::Failed;
        return;
    }
    ++iconRequests;
    net::HttpRequest request{link, static_cast<size_t>(std::max(1, maxIconBytes)), static_cast<int>(connectTimeout * 1000),
                             static_cast<int>(requestTimeout * 1000)};
    // Holds a reference to the object instead of `this`: if the object has gone when the answer
    // comes, the answer is dropped. The link is copied because a new list may replace the record
    // meanwhile.
    http->get(request, [me = object()->ref(), link](const net::HttpResponse& r) {
        Object* o = me.get();
        if (ServerIconAD* s = o ? o->script<ServerIconAD>() : nullptr) s->iconArrived(link, r.body, r.status, r.networkError, r.error);
    });
}

void ServerIconAD::iconArrived(const std::string& link, const std::string& body, int status, bool networkError, const std::string& error) {
    IconJob& job = icons_[link];
    job.state = IconJob::State::Failed;  // until every check below has passed; no retry this run
    auto fail = [&](const std::string& why) { log::warn("promo: the icon " + link + " is not shown: " + why); };
    if (networkError) return fail(error);
    if (status != 200) return fail("status " + std::to_string(status));
    // The size is read from the header and checked before decoding, so a small body that claims
    // huge dimensions does not make the decoder allocate for them. With a limit of 1024, a side of
    // 1024 passes and 1025 is refused.
    image::Header header;
    if (!image::readHeader(body, header)) return fail("it is not a PNG or JPEG picture");
    if (header.width > maxIconSide || header.height > maxIconSide)
        return fail(std::to_string(header.width) + "x" + std::to_string(header.height) + " is larger than " +
                    std::to_string(maxIconSide) + " pixels a side");
    PixelImage pixels;
    std::string why;
    if (!image::decode(body, header, pixels, why)) return fail(why);
    // Written out as PNG whether the answer was PNG or JPEG. The job turns Ready only once the
    // file is in place, since markReady() gives its path to the placements.
    if (!cache_.saveIcon(link, pixels, why)) return fail(why);
    job = {IconJob::State::Ready, cache_.iconFile(link)};
    markReady();
}

// The pointer leads into fetchedAds and holds only until the next commit(), so ask again instead
// of keeping it.
const IconAd* ServerIconAD::readyAd(int id) const {
    if (!adsFetched || !live()) return nullptr;
    for (const IconAd& ad : fetchedAds)
        if (ad.id == id && ad.active && ad.ready) return &ad;
    return nullptr;
}

void ServerIconAD::attach(Object& placement) {
    // Compares the objects themselves, so a placement that attaches twice is listed once.
    for (auto& r : attachedObjects)
        if (r.get() == &placement) return;
    attachedObjects.push_back(placement.ref());
}

void ServerIconAD::adopt(Object& placement, int slot) {
    if (slot < 0 || slot > 16) return;
    // Grows the list to fit: with two placements, slot 2 makes it three long. Slots skipped on the
    // way hold empty references.
    if (iconsPlacements.size() <= static_cast<size_t>(slot)) iconsPlacements.resize(static_cast<size_t>(slot) + 1);
    iconsPlacements[static_cast<size_t>(slot)] = placement.ref();
}

void ServerIconAD::CallIcon(const IconAd& ad) {
    // The name and the form are checked before anything opens; an empty page means no store visit
    // and no hit.
    std::string page = promo::storePage(storeAddress, ad.bundle_id);
    if (page.empty()) {
        log::warn("promo: no store page for \"" + ad.bundle_id + "\"");
        return;
    }
    engine().device.openUrl(page);
    // The hit is only counted by the publisher: nothing waits for it or reads it.
    if (net::Http* http = engine().http.get(); http && !ad.hit_link.empty() && rules_.links.allows(ad.hit_link) && live())
        http->get({ad.hit_link, 64 * 1024, static_cast<int>(connectTimeout * 1000), static_cast<int>(requestTimeout * 1000)}, {});
}

void ServerIconAD::EnableMenuIconAd() {
    // Slots 0 and 1 are the menu's; the size test lets a prefab with fewer placements through.
    for (size_t i = 0; i < 2 && i < iconsPlacements.size(); ++i) setActive(iconsPlacements[i], true);
}
void ServerIconAD::DisableMenuIconAd() {
    for (size_t i = 0; i < 2 && i < iconsPlacements.size(); ++i) setActive(iconsPlacements[i], false);
}
void ServerIconAD::EnablePopupIconAd() {
    // Slot 2 may not exist yet, as the pop-up's placement joins through adopt(); until then this
    // does nothing.
    if (iconsPlacements.size() > 2) setActive(iconsPlacements[2], true);
}
void ServerIconAD::DisablePopupIconAd() {
    if (iconsPlacements.size() > 2) setActive(iconsPlacements[2], false);
}

}  // namespace td
