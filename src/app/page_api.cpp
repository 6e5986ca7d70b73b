/*
 * Lets plain C calls reach the one App set by exposeToPage. Each call writes its answer into the
 * shared gAnswer and returns a pointer into it, so the caller must copy the text before calling
 * again. With no app set, the calls answer "{}", an empty string or a message.
 */
#include "app/page_api.h"

#include <string>

#include "app/app.h"
#include "app/automation.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"

namespace td {
namespace {
App* gApp = nullptr;
std::string gAnswer;  // what the last call handed out
}  // namespace

void exposeToPage(App* app) { gApp = app; }

}  // namespace td

extern "C" {

const char* td_state() {
    td::gAnswer = td::gApp ? td::gApp->stateJson() : std::string("{}");
    return td::gAnswer.c_str();
}

const char* td_where(const char* path) {
    td::gAnswer.clear();
    // The answer was cleared above, so each early return hands out an empty string.
    if (!td::gApp || !path) return td::gAnswer.c_str();
    const td::Object* o = td::Automation(*td::gApp).find(path);
    if (!o) return td::gAnswer.c_str();
    const td::Engine& e = td::gApp->engine();
    td::Rect r;
    // widgetScreenRect fills r when it succeeds; otherwise x and y go through the camera and z is
    // dropped.
    td::Vec2 p = td::widgetScreenRect(e, *o, r) ? r.center() : td::worldToScreen(e, {o->position().x, o->position().y});
    td::gAnswer = "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
    return td::gAnswer.c_str();
}

const char* td_run(const char* lines) {
    if (!td::gApp) {
        td::gAnswer = "no game is running";
        return td::gAnswer.c_str();
    }
    td::Automation automation(*td::gApp);
    std::string error;
    td::gAnswer = automation.runText(lines ? lines : "", "page", error) ? std::string() : error;
    return td::gAnswer.c_str();
}
}
