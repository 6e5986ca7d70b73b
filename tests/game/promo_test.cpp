#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "game/grown_ups.h"
#include "platform/net/http.h"
#include "platform/scene/object.h"
#include "scenes/shell/menu/icon_canvas.h"
#include "services/promo/server_icon_ad.h"
#include "services/promo/ts_icon_ads.h"
#include "support/cases.h"
#include "support/game.h"
#include "support/promo_server.h"

namespace td {
namespace {

namespace fs = std::filesystem;

long peakMemoryKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The real menu, its list taken from the local test server.
class Promo : public testing::FlowTest {
protected:
    testing::PromoServer server;

    // Starts the game on the menu with the list at `path` of the test server. The service is made
    // on the first tick and sends its first request on the second; its timeouts are short so a
    // hung server costs the test half a second a try.
    void startMenu(const std::string& path) {
        AppOptions o;
        o.headless = true;
        o.scene = "1.MainScene";
        o.dataDir = dataDir().string();
        o.seed = 7;
        o.promoList = path.empty() ? "" : server.url(path);
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->init(error)) << error;
        drive.attach(*app);
        app->tick();
        if (ServerIconAD* s = service()) s->requestTimeout = 0.5f;
    }
    ServerIconAD* service() { return ServerIconAD::serverAdInstance(); }

    // Headless ticks wait for the web, so the network answers "at once" in game time.
    void play(float seconds) { app->advance(seconds); }

    // The ids the menu's two icons show.
    std::set<int> shown() {
        std::set<int> ids;
        for (const char* path : {"IconCanvas/MenuIcon0", "IconCanvas/MenuIcon1"}) {
            auto* p = script<TSIconAds>(path);
            if (p && p->showingAd && find(path)->image->enabled) ids.insert(p->indexOfAd);
        }
        return ids;
    }
};

struct HostileCase {
    const char* name;
    const char* list;
    std::set<int> shown;  // of the menu's icons 1 and 2
    int listRequests;     // at most, in the first minute
};

class PromoServerModes : public Promo, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(PromoServerModes, ShowOnlyGoodActiveRecordsWithBoundedRequestsAndMemory) {
    const HostileCase& c = GetParam();
    long before = peakMemoryKb();
    startMenu(c.list);
    ASSERT_NE(service(), nullptr);
    play(60.0f);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_LE(server.count("/list/"), c.listRequests);
    EXPECT_GE(server.count("/list/"), 1);
    // Icons are fetched only for the records the two menu icons ask for, once each.
    EXPECT_LE(server.count("/icon/"), 2);
    EXPECT_LT(peakMemoryKb() - before, 256 * 1024) << "kilobytes more at the peak";
    EXPECT_EQ(engine().device.openedUrls.size(), 0u);
}

const int kTries = 6;  // the prefab's maxListTries
INSTANTIATE_TEST_SUITE_P(
    Lists, PromoServerModes,
    ::testing::Values(HostileCase{"Good", "/list/good", {1, 2}, 1}, HostileCase{"Pretty", "/list/pretty", {1, 2}, 1},
                      HostileCase{"ByteOrderMark", "/list/bom", {1, 2}, 1}, HostileCase{"BraceInString", "/list/brace", {1, 2}, 1},
                      HostileCase{"TrailingComma", "/list/comma", {1, 2}, 1}, HostileCase{"Nested", "/list/nested", {1}, 1},
                      HostileCase{"Empty", "/list/empty", {}, 1}, HostileCase{"WrongTypes", "/list/types", {2}, 1},
                      HostileCase{"MissingKeys", "/list/missing", {2}, 1}, HostileCase{"DuplicateIds", "/list/duplicates", {1, 2}, 1},
                      HostileCase{"Inactive", "/list/inactive", {2}, 1}, HostileCase{"HostileLinks", "/list/links", {}, 1},
                      HostileCase{"TenMegabytes", "/list/huge", {}, kTries}, HostileCase{"CaptivePortal", "/list/portal", {}, kTries},
                      HostileCase{"Status500", "/list/500", {}, kTries}, HostileCase{"Status404", "/list/404", {}, kTries},
                      HostileCase{"RedirectElsewhere", "/list/redirect", {}, kTries}, HostileCase{"Hung", "/list/hang", {}, kTries},
                      HostileCase{"Reset", "/list/reset", {}, kTries}, HostileCase{"IconsMissing", "/list/images-missing", {}, 1},
                      HostileCase{"IconsTruncated", "/list/images-truncated", {}, 1},
                      HostileCase{"IconsAreWebPages", "/list/images-html", {}, 1},
                      HostileCase{"IconBomb", "/list/images-bomb", {}, 1}),
    [](const ::testing::TestParamInfo<HostileCase>& i) { return std::string(i.param.name); });

TEST_F(Promo, FailuresBackOffAndStopAfterTheLastTry) {
    startMenu("/list/500");
    play(0.95f);
    EXPECT_EQ(server.count("/list/"), 1) << "the first wait is at least a second";
    play(600.0f);
    EXPECT_EQ(server.count("/list/"), kTries);
    EXPECT_EQ(service()->listRequests, kTries);
    EXPECT_FALSE(service()->adsFetched);
}

TEST_F(Promo, OfflineWaitsGrowFromAtLeastOneSecond) {
    startMenu("");
    ServerIconAD* s = service();
    ASSERT_NE(s, nullptr);
    // Headless runs reach only this machine, so the prefab's own address counts as offline.
    s->waitTime = 0;
    play(3.1f);
    EXPECT_EQ(s->waitTime, 3) << "waits of 1 and 2 seconds so far";
    EXPECT_EQ(s->listRequests, 0);
}

TEST_F(Promo, DuplicateIdsShowTheLaterRecordOnce) {
    startMenu("/list/duplicates");
    play(3.0f);
    Object* icon = find("IconCanvas/MenuIcon0");
    ASSERT_TRUE(icon && icon->image);
    EXPECT_EQ(icon->image->sprite, service()->readyAd(1)->spriteRunTime);
    EXPECT_EQ(service()->readyAd(1)->bundle_id, "com.tinyday.boats");
    EXPECT_EQ(icon->button->onClick.size(), 1u) << "one listener";
}

TEST_F(Promo, ATapPassesTheGateThenOpensTheStoreAndSendsOneHit) {
    startMenu("/list/good");
    play(3.0f);
    ASSERT_EQ(shown(), (std::set<int>{1, 2}));
    run("press IconCanvas/MenuIcon0\npress IconCanvas/MenuIcon0");  // a child's double tap
    EXPECT_TRUE(engine().device.openedUrls.empty()) << "not before a grown-up passes the gate";
    ASSERT_EQ(ParentalGate::instance()->stage, "hold");
    testing::passGate(engine(), drive);
    play(1.0f);
    ASSERT_EQ(engine().device.openedUrls.size(), 1u);
    EXPECT_EQ(engine().device.openedUrls[0], "https://play.google.com/store/apps/details?id=com.tinyday.farm");
    EXPECT_EQ(server.count("/hit/1"), 1);

    // Nothing that names the device or the child went out: a plain agent, no cookie, no query.
    for (auto& r : server.requests()) {
        EXPECT_EQ(r.headers.at("user-agent"), "TinyDay/1.0") << r.path;
        EXPECT_EQ(r.headers.count("cookie"), 0u) << r.path;
        EXPECT_EQ(r.headers.count("referer"), 0u) << r.path;
        EXPECT_EQ(r.path.find('?'), std::string::npos) << r.path;
    }
}

TEST_F(Promo, ThePopUpsIconComesWithTheExitCard) {
    startMenu("/list/good");
    play(3.0f);
    EXPECT_EQ(server.count("/icon/good/app3.png"), 0) << "nobody has asked for it yet";
    run("press Canvas/ExitButton");
    play(1.6f);  // checks at 0.5 s (it asks for the icon) and 1.5 s (it shows)
    auto* popup = script<TSIconAds>("PopUpCanvas/ExitPopBg/MoreGameIcon");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->showingAd);
    EXPECT_EQ(service()->iconsPlacements.size(), 3u);
    EXPECT_EQ(service()->iconsPlacements[2].get(), find("PopUpCanvas/ExitPopBg/MoreGameIcon"));
    EXPECT_FALSE(find("IconCanvas")->canvas->enabled) << "the exit card hides the menu's icons";
}

TEST_F(Promo, OneServiceForTheRunAndItsCanvasOnlyOnTheMenu) {
    startMenu("/list/good");
    play(3.0f);
    ServerIconAD* first = service();
    run("load 1.MainScene");
    play(1.0f);
    int services = 0;
    for (auto& o : engine().scenes.kept().root().children()) services += o->script<ServerIconAD>() != nullptr;
    EXPECT_EQ(services, 1);
    EXPECT_EQ(service(), first);
    EXPECT_EQ(server.count("/list/"), 1);
    EXPECT_TRUE(find("IconCanvas")->canvas->enabled);

    // An exit card outside the menu switches the canvas on: it stays off.
    run("load 1.1.SavedGameScene");
    play(0.5f);
    icon_canvas::setVisible(icon_canvas::find(), true);
    app->tick();
    EXPECT_FALSE(find("IconCanvas")->canvas->enabled);
}

TEST_F(Promo, TheLastGoodListAndIconsShowOfflineUntilTheyAreTooOld) {
    startMenu("/list/good");
    play(3.0f);
    ASSERT_EQ(shown(), (std::set<int>{1, 2}));
    app.reset();

    int iconsBefore = server.count("/icon/");
    startMenu("/list/500");  // the server fails from now on
    play(1.0f);
    EXPECT_EQ(shown(), (std::set<int>{1, 2})) << "from the data folder, at the first check";
    EXPECT_EQ(server.count("/icon/"), iconsBefore);
    app.reset();

    // Older than the time to live: nothing is shown from it.
    auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 8);
    for (auto& f : fs::directory_iterator(dataDir() / "promo")) fs::last_write_time(f.path(), old);
    startMenu("/list/500");
    play(2.0f);
    EXPECT_EQ(shown(), (std::set<int>{}));
}

TEST_F(Promo, ScaleIconsKeepsAHolderAtTheLeftEdgeInStepWithTheCamera) {
    startMenu("");
    Object* holder = engine().scenes.current()->root().createChild("IconHolder");
    holder->localPosition = {3, 2, 0};
    holder->addScript(std::make_unique<ScaleIcons>());
    engine().scenes.current()->markNeedsStart();
    app->tick();
    EXPECT_FLOAT_EQ(holder->localScale.x, 180 * 5.0f) << "the menu's camera is 5 high";
    EXPECT_FLOAT_EQ(holder->localScale.y, 180 * 5.0f);
    EXPECT_NEAR(holder->position().x, -5.0f * 1280 / 720, 1e-3f);
    EXPECT_FLOAT_EQ(holder->position().y, 2);
}

}  // namespace
}  // namespace td
