// The privacy pop-up: a short note for the grown-ups and a link to the full page. While it shows,
// the menu's buttons and the cross-promotion icons are hidden (and the Back key leaves it alone).
#pragma once
#include <string>
#include <vector>

#include "platform/scene/script.h"

namespace td {

class PrivacyPolicy : public Script {
public:
    TD_SCRIPT(PrivacyPolicy)
    void bind(Fields& f) override;
    void start() override;  // runs when the pop-up first shows: it starts inactive

    static PrivacyPolicy* instance();

    void OnEnablePolicy();   // the menu's privacy button
    void OnDisablePolicy();  // the pop-up's close button
    void btnVisitWebsite();  // opens visitWebsiteLink behind the grown-ups' gate; an empty link opens nothing

    std::vector<ObjRef> arrayOfButtonsToHide;
    ObjRef visitWebsite;
    std::string visitWebsiteLink;
    ObjRef mainScene;
    AudioClip openLine;  // "this page is for grown-ups", as it opens

private:
    void showButtons(bool visible);
    void setIcons(bool visible);
};

}  // namespace td
