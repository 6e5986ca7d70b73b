/*
 * Opening and closing are mirror images: each call switches the listed buttons, this object and
 * the menu's icon canvas, with the pop-up shown when the others are hidden. The menu reaches the
 * handlers by the names given in bind. The website link takes a longer path, through the gate, and
 * opens only in the callback.
 */
#include "scenes/shell/menu/privacy_policy.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "scenes/shell/menu/icon_canvas.h"
#include "scenes/shell/menu/main_scene.h"
#include "services/gate/parental_gate.h"
#include "services/sound.h"

namespace td {

void PrivacyPolicy::bind(Fields& f) {
    f.field("arrayOfButtonsToHide", arrayOfButtonsToHide)
        .field("visitWebsite", visitWebsite)
        .field("visitWebsiteLink", visitWebsiteLink)
        .optional()
        .field("mainScene", mainScene)
        .field("openLine", openLine).optional();
    f.method("OnEnablePolicy", [this] { OnEnablePolicy(); });
    f.method("OnDisablePolicy", [this] { OnDisablePolicy(); });
    f.method("btnVisitWebsite", [this] { btnVisitWebsite(); });
}

PrivacyPolicy* PrivacyPolicy::instance() { return engine().services.find<PrivacyPolicy>(); }

void PrivacyPolicy::start() {
    engine().services.provide(*this);
    // The pop-up is already showing when this runs, so the buttons go even if something other than
    // OnEnablePolicy activated it.
    showButtons(false);
}

void PrivacyPolicy::OnEnablePolicy() {
    showButtons(false);
    object()->setActive(true);
    setIcons(false);
    sound::say(openLine);
}

void PrivacyPolicy::OnDisablePolicy() {
    showButtons(true);
    object()->setActive(false);
    setIcons(true);
}

void PrivacyPolicy::btnVisitWebsite() {
    if (visitWebsiteLink.empty()) return;
    // The callback reads the link when the gate is passed, not at the press. Passing *this lets
    // the gate drop the callback if this object is gone by then.
    gate::ask(*this, [this] { engine().device.openUrl(visitWebsiteLink); });
}

void PrivacyPolicy::showButtons(bool visible) {
    for (const ObjRef& b : arrayOfButtonsToHide)
        if (Object* o = b.get()) o->setActive(visible);
}

void PrivacyPolicy::setIcons(bool visible) {
    Object* o = mainScene.get();
    // A missing object, or one without a MainScene script, leaves the icons as they are.
    if (MainScene* menu = o ? o->script<MainScene>() : nullptr) icon_canvas::setVisible(menu->IconCanvas, visible);
}

}  // namespace td
