// Every scene on every landscape screen from a 4:3 tablet to a 21:9 phone: whatever a child can
// touch (tap areas, drag items and their targets, rub patches, buttons) and every character on
// stage shows whole, just after the scene starts and at the later moments where the view or the
// stage changes (a second visit, a zoom, a later stage). What stands off stage on the 16:9 design
// (a holder waiting to slide in, a tool further along its tray) is left out until it comes on.
#include <gtest/gtest.h>

#include <sstream>

#include "interaction/drag_drop_scene.h"
#include "interaction/parts.h"
#include "platform/render/camera.h"
#include "platform/render/ui_layout.h"
#include "support/cases.h"
#include "support/game.h"
#include "support/scene_index.h"

namespace td {
namespace {

using testing::FlowTest;

bool isCharacterArt(const std::string& image) {
    return image.rfind("art/characters/", 0) == 0 || image.rfind("art/poses/", 0) == 0;
}

bool inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.02f;  // a hair of anti-aliased edge
    return inner.min.x >= outer.min.x - kSlack && inner.max.x <= outer.max.x + kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.y <= outer.max.y + kSlack;
}

// A scene at one moment: started, then played by `script` (empty: 1.5 s in, once it has faded in
// and set its start up).
struct Moment : testing::NamedCase {
    const char* scene;
    const char* script = "";
};

class LayoutCheck : public FlowTest {
protected:
    // What lies outside the screen, one line each.
    std::string cutOff(const Moment& m, Vec2 screen) {
        start(m.scene, "", static_cast<int>(screen.x), static_cast<int>(screen.y));
        if (*m.script) run(m.script);
        else app->advance(1.5f);
        Scene* scene = engine().scenes.current();
        View view = sceneView(scene);
        shown_ = viewRect(view, screen);
        design_ = viewRect(view, {1280, 720});
        screen_ = screen;
        out_.str("");
        rules_ = scene->root().scriptInChildren<DragDropScene>();
        visit(scene->root(), false);
        covers(scene->root(), false);
        return out_.str();
    }

private:
    void check(const Object& o, const Rect& r, const char* what) {
        if (!r.overlaps(design_)) return;  // off stage
        if (!inside(r, shown_))
            out_ << "  " << o.path() << " (" << what << ") at [" << r.min.x << ", " << r.min.y << "]..[" << r.max.x << ", "
                 << r.max.y << "], the screen shows [" << shown_.min.x << ", " << shown_.min.y << "]..[" << shown_.max.x
                 << ", " << shown_.max.y << "]\n";
    }
    void visit(Object& o, bool underCanvas) {
        if (!o.activeSelf()) return;
        underCanvas = underCanvas || o.canvas;
        if (underCanvas) {
            if (o.button && o.button->interactable && o.image && o.image->enabled) {
                Affine2 m = widgetToScreen(o, screen_);
                Vec2 h = widgetSize(o) * 0.5f;
                Rect r{m.apply(-h), m.apply(-h)};
                for (Vec2 c : {Vec2{h.x, -h.y}, Vec2{-h.x, h.y}, h}) r.expand(m.apply(c));
                if (!inside(r, {{0, 0}, screen_}))
                    out_ << "  " << o.path() << " (button) at [" << r.min.x << ", " << r.min.y << "]..[" << r.max.x << ", "
                         << r.max.y << "] px\n";
            }
        } else {
            Rect r;
            bool part = o.script<Draggable>() || o.script<DropTarget>() || o.script<RubArea>() || o.script<TapTarget>();
            // A part the scene does not offer now (the wardrobe while the bags are framed) may lie
            // off screen; the moment it answers is checked instead. Other colliders are tap areas,
            // but a floor or a wall bigger than the screen is scenery.
            const bool offered = !rules_ || rules_->offersNow(o);
            if (part) {
                if (offered && (o.spriteBounds(r) || o.colliderBounds(r))) check(o, r, "touch part");
            } else if (o.collider && o.collider->enabled && o.colliderBounds(r) && r.size().x < design_.size().x &&
                     r.size().y < design_.size().y)
                check(o, r, "tap area");
            if (o.sprite && o.sprite->enabled && isCharacterArt(o.sprite->image) && o.spriteBounds(r)) check(o, r, "character");
        }
        for (const auto& c : o.children()) visit(*c, underCanvas);
    }

    // A UI image as big as the whole reference canvas is a backdrop or a dimmer: shown or not yet,
    // it covers the whole screen, with no strip of the scene left bright above, below or beside it.
    void covers(Object& o, bool underCanvas) {
        underCanvas = underCanvas || o.canvas;
        if (underCanvas && o.image && o.ui) {
            Vec2 h = widgetSize(o) * 0.5f;
            if (h.x * 2 >= 1920 && h.y * 2 >= 1080) {
                Affine2 m = widgetToScreen(o, screen_);
                Rect r{m.apply(-h), m.apply(-h)};
                for (Vec2 c : {Vec2{h.x, -h.y}, Vec2{-h.x, h.y}, h}) r.expand(m.apply(c));
                if (!inside({{0, 0}, screen_}, r))
                    out_ << "  " << o.path() << " (full-screen image) at [" << r.min.x << ", " << r.min.y << "]..["
                         << r.max.x << ", " << r.max.y << "] px leaves part of the screen bare\n";
            }
        }
        for (const auto& c : o.children()) covers(*c, underCanvas);
    }

    DragDropScene* rules_ = nullptr;
    Rect shown_, design_;
    Vec2 screen_;
    std::ostringstream out_;

protected:
    void checkEveryScreen(const Moment& m) {
        for (Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 800}, Vec2{1280, 720}, Vec2{2340, 1080}}) {
            std::string cut = cutOff(m, screen);
            if (!cut.empty()) ADD_FAILURE() << m.name << " at " << screen.x << "x" << screen.y << " cuts off:\n" << cut;
            app.reset();
        }
    }
};

class Layout : public LayoutCheck, public ::testing::WithParamInterface<std::string> {};

TEST_P(Layout, WhatAChildTouchesAndEveryCharacterShowWholeOnEveryScreen) {
    checkEveryScreen({{GetParam().c_str()}, GetParam().c_str()});
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Layout, ::testing::ValuesIn(testing::allSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return testing::identifier(p.param); });

class LaterLayout : public LayoutCheck, public ::testing::WithParamInterface<Moment> {};

TEST_P(LaterLayout, WhatAChildTouchesAndEveryCharacterShowWholeOnEveryScreen) { checkEveryScreen(GetParam()); }

// Each script sets up the visit with statics, loads the scene and plays on to the moment.
const Moment kLaterMoments[] = {
    // the sheet off (2 s) and the sit-up at its stretch
    {{"WakeUpStretching"}, "3.1.BedRoomSleepingScene", "wait 4.5\ntap 4.7 -1.2\nwait 1.5\ntap -3.0 -1.1\nwait 3.6"},
    {{"BedroomBagsFramed"}, "3.0.BadroomScene",
     "set static WashroomScene.isBathSceneCompleted true\nload 3.0.BadroomScene\nwait 1\ntap 1.6 0.9\nwait 4.5"},
    {{"BedroomBackFromTheBag"}, "3.0.BadroomScene",
     "set static WashroomScene.isBathSceneCompleted true\nset static BedroomScene.isBagPackDone true\n"
     "load 3.0.BadroomScene\nwait 1.5"},
    {{"BedroomAtTheWardrobe"}, "3.0.BadroomScene",
     "set static WashroomScene.isBathSceneCompleted true\nset static BedroomScene.isBagPackDone true\n"
     "load 3.0.BadroomScene\nwait 1.5\ntap 5.15 0.3\nwait 2.1"},
    {{"BedroomDressingHere"}, "3.0.BadroomScene",
     "set static WashroomScene.isBathSceneCompleted true\nset static BedroomScene.isBagPackDone true\n"
     "set static BedroomScene.isClothesChangeSelected true\nload 3.0.BadroomScene\nwait 1.5\ntap 4.0 0.4\nwait 1.5"},
    {{"DressUpDoorOpen"}, "DressUp", "wait 2.4\ntap 1.5 -0.15\nwait 3.1"},
    {{"WashroomBasinNext"}, "3.2.0.WashroomScene",
     "set static WashroomScene.isToiletDone true\nload 3.2.0.WashroomScene\nwait 1.5"},
    {{"WashroomTubNext"}, "3.2.0.WashroomScene",
     "set static WashroomScene.isToiletDone true\nset static WashroomScene.isFacewashDone true\n"
     "load 3.2.0.WashroomScene\nwait 1.5"},
    {{"WashroomDrying"}, "3.2.0.WashroomScene",
     "set static WashroomScene.isToiletDone true\nset static WashroomScene.isFacewashDone true\n"
     "set static WashroomScene.isBathDone true\nload 3.2.0.WashroomScene\nwait 1.5"},
};

INSTANTIATE_TEST_SUITE_P(Morning, LaterLayout, ::testing::ValuesIn(kLaterMoments), testing::CaseName());

}  // namespace
}  // namespace td
