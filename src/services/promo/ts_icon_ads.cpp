/*
 * Polls the ad service from update until the wanted record is ready, shows it on the scene object,
 * and takes it down when the service stops being live. The path runs from update to check to show,
 * which keeps the copy that Tap later hands to the service. showingAd ties them together: show
 * sets it, hide clears it, and update and Tap both test it. Both scripts notice being enabled by a
 * gap in the frame count, and ScaleIcons does its whole layout at that moment.
 */
#include "services/promo/ts_icon_ads.h"

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "services/gate/parental_gate.h"
#include "services/promo/server_icon_ad.h"

namespace td {

void TSIconAds::bind(Fields& f) {
    f.field("indexOfAd", indexOfAd)
        .field("slot", slot).optional()
        .field("showingAd", showingAd).state()
        .field("tempIndex", tempIndex).state();
    f.method("Tap", [this] { Tap(); });
}

void TSIconAds::start() {
    if (ServerIconAD* s = ServerIconAD::serverAdInstance(); s && slot >= 0) s->adopt(*object(), slot);
}

void TSIconAds::update() {
    double now = engine().time.realtime;
    uint64_t frame = engine().time.frameCount;
    // Enabled again after a pause (updates stop while it is inactive): the checks start over.
    if (lastFrame_ + 1 != frame) nextCheck_ = now + kFirstCheck;
    lastFrame_ = frame;

    ServerIconAD* service = ServerIconAD::serverAdInstance();
    if (showingAd && !(service && service->live())) hide();
    if (showingAd) return;
    // Nothing is showing at this point, so an image that is enabled, for instance by the scene
    // itself, is switched off together with its button and frame.
    if (Object* o = object(); o->image && o->image->enabled) hide();
    if (now + 1e-9 < nextCheck_) return;
    // Steps from the planned time, not from now, so late frames do not shift the rhythm: enabled
    // at 10.0, the checks fall due at 10.5, 11.5 and 12.5.
    nextCheck_ += kCheckEvery;
    check();
}

void TSIconAds::check() {
    ServerIconAD* service = ServerIconAD::serverAdInstance();
    if (!service || !service->live()) return;
    // Comes before the list is tested, so the service hears which record this placement needs even
    // while nothing has been fetched.
    service->want(indexOfAd);
    if (!service->adsFetched || service->fetchedAds.empty()) return;
    for (size_t i = 0; i < service->fetchedAds.size(); ++i) {
        const promo::IconAd& ad = service->fetchedAds[i];
        // The search goes on after a match, so if two ready records share the id the later one
        // stays on show.
        if (ad.id == indexOfAd && ad.active && ad.ready) show(ad, static_cast<int>(i));
    }
}

void TSIconAds::show(const promo::IconAd& ad, int index) {
    Object* o = object();
    tempIndex = index;
    shown_ = ad;
    showingAd = true;
    if (o->image) {
        o->image->sprite = ad.spriteRunTime;
        o->image->enabled = true;
    }
    if (o->button) {
        o->button->interactable = true;
        // One listener for the placement's life, however often it is shown.
        if (!listening_) o->button->addListener(className(), "Tap", [this] { Tap(); });
        listening_ = true;
    }
    if (Object* first = o->child(0)) first->setActive(true);
    if (ServerIconAD* s = ServerIconAD::serverAdInstance()) s->attach(*o);
}

void TSIconAds::hide() {
    Object* o = object();
    showingAd = false;
    if (o->image) o->image->enabled = false;
    if (o->button) o->button->interactable = false;
    if (Object* first = o->child(0)) first->setActive(false);
}

void TSIconAds::Tap() {
    if (!showingAd) return;
    double now = engine().time.realtime;
    // A dropped tap leaves lastTap_ alone: with taps at 5.0, 5.6 and 6.1 the first and third
    // count.
    if (now - lastTap_ < kTapGap) return;
    lastTap_ = now;
    promo::IconAd ad = shown_;
    // The gate's answer may come later, so the callback owns its copy of the record and looks the
    // service up again.
    gate::ask(*this, [ad] {
        if (ServerIconAD* s = ServerIconAD::serverAdInstance()) s->CallIcon(ad);
    });
}

void ScaleIcons::bind(Fields& f) { f.field("factor", factor).optional(); }

void ScaleIcons::update() {
    uint64_t frame = engine().time.frameCount;
    if (lastFrame_ + 1 != frame) apply();  // just enabled
    lastFrame_ = frame;
}

void ScaleIcons::apply() {
    Object* o = object();
    View view = sceneView(scene());
    // With the default factor of 180 and a view size of 5 the scale is 900 on x and y.
    float s = factor * view.size;
    o->localScale = {s, s, 1};
    Vec3 p = o->position();
    p.x = screenToWorld(engine(), {0, 0}).x;
    o->setPosition(p);
}

}  // namespace td
