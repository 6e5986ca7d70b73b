#include "app/page_api.h"

#include <string>

#include "app/app.h"
#include "app/automation.h"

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
