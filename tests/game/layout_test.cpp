// Every scene on every landscape screen from a 4:3 tablet to a 21:9 phone: whatever a child can
// touch (tap areas, drag items and their targets, rub patches, buttons) and every character on
// stage shows whole. What stands off stage on the 16:9 design (a holder waiting to slide in, a
// tool further along its tray) is left out until it comes on.
#include <gtest/gtest.h>

#include <sstream>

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

class Layout : public FlowTest, public ::testing::WithParamInterface<std::string> {
protected:
    // What lies outside the screen, one line each.
    std::string cutOff(Vec2 screen) {
        start(GetParam(), "", static_cast<int>(screen.x), static_cast<int>(screen.y));
        app->advance(1.5f);  // the scene has faded in and set its start up
        Scene* scene = engine().scenes.current();
        View view = sceneView(scene);
        shown_ = viewRect(view, screen);
        design_ = viewRect(view, {1280, 720});
        screen_ = screen;
        out_.str("");
        visit(scene->root(), false);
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
    void visit(const Object& o, bool underCanvas) {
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
            if (part && (o.spriteBounds(r) || o.colliderBounds(r))) check(o, r, "touch part");
            // Tap areas; a floor or a wall bigger than the screen is scenery.
            else if (o.collider && o.collider->enabled && o.colliderBounds(r) && r.size().x < design_.size().x &&
                     r.size().y < design_.size().y)
                check(o, r, "tap area");
            if (o.sprite && o.sprite->enabled && isCharacterArt(o.sprite->image) && o.spriteBounds(r)) check(o, r, "character");
        }
        for (const auto& c : o.children()) visit(*c, underCanvas);
    }

    Rect shown_, design_;
    Vec2 screen_;
    std::ostringstream out_;
};

TEST_P(Layout, WhatAChildTouchesAndEveryCharacterShowWholeOnEveryScreen) {
    for (Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 800}, Vec2{1280, 720}, Vec2{2340, 1080}}) {
        std::string cut = cutOff(screen);
        if (!cut.empty()) ADD_FAILURE() << GetParam() << " at " << screen.x << "x" << screen.y << " cuts off:\n" << cut;
        app.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Layout, ::testing::ValuesIn(testing::allSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return testing::identifier(p.param); });

}  // namespace
}  // namespace td
