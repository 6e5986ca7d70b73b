#include "monkey/random_stream.h"

#include <cstdio>
#include <vector>

#include "app/app.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace td::monkey {

namespace {
// The buttons showing, but for the way home: a child presses it too (a random tap may hit it), yet
// chosen as often as the others it would end nearly every stream on the menu.
void buttonsUnder(Object& o, std::vector<Object*>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.button && o.name != "homeButton" && o.name != "HomeButton") out.push_back(&o);
    for (auto& c : o.children()) buttonsUnder(*c, out);
}
}  // namespace

void RandomStream::tick(Counts& counts, int n) {
    for (int i = 0; i < n; ++i) {
        app_.tick();
        ++counts.ticks;
    }
}

// Anywhere on the screen, a little past its edges too (a finger slips off).
RandomStream::Point RandomStream::anywhere() {
    const Vec2 size = app_.engine().screenSize;
    return {uniform(-0.05f, 1.05f) * size.x, uniform(-0.05f, 1.05f) * size.y};
}

void RandomStream::tell(const char* what, Point a, Point b) {
    if (verbose)
        std::fprintf(stderr, "monkey:   %s %s (%.0f, %.0f)-(%.0f, %.0f)\n", app_.engine().scenes.currentName().c_str(), what, a.x, a.y, b.x,
                     b.y);
}

bool RandomStream::pressSomeButton(Counts& counts) {
    Engine& e = app_.engine();
    Scene* s = e.scenes.current();
    if (!s) return false;
    std::vector<Object*> buttons;
    buttonsUnder(s->root(), buttons);
    if (buttons.empty()) return false;
    Object* b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng_)];
    Rect r;
    if (!widgetScreenRect(e, *b, r)) return false;
    const Vec2 c = r.center();
    if (verbose) std::fprintf(stderr, "monkey:   %s press %s\n", s->name.c_str(), b->path().c_str());
    e.input.pushDown(c);
    tick(counts);
    e.input.pushUp(c);
    tick(counts);
    ++counts.touches;
    return true;
}

void RandomStream::run(int actions, Counts& counts) {
    Input& input = app_.engine().input;
    for (int a = 0; a < actions; ++a) {
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng_);
        if (kind < 35) {  // a tap
            Point p = anywhere();
            tell("tap", p);
            input.pushDown({p.x, p.y});
            tick(counts);
            input.pushUp({p.x, p.y});
            tick(counts);
            ++counts.touches;
        } else if (kind < 55) {  // a drag, quick or slow
            Point from = anywhere(), to = anywhere();
            const int steps = std::max(1, static_cast<int>(uniform(0.05f, 1.5f) * 60));
            tell("drag", from, to);
            input.pushDown({from.x, from.y});
            tick(counts);
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                input.pushMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                tick(counts);
            }
            input.pushUp({to.x, to.y});
            tick(counts);
            ++counts.touches;
        } else if (kind < 70) {  // a hold, or a press of several seconds that wobbles a little
            const bool long_ = kind >= 64;
            Point p = anywhere();
            tell(long_ ? "long press" : "hold", p);
            input.pushDown({p.x, p.y});
            const int ticks = static_cast<int>((long_ ? uniform(2, 5) : uniform(0.3f, 1.2f)) * 60);
            for (int i = 0; i < ticks; ++i) {
                if (long_ && i % 20 == 0) input.pushMove({p.x + uniform(-8, 8), p.y + uniform(-8, 8)});
                tick(counts);
            }
            input.pushUp({p.x, p.y});
            tick(counts);
            ++counts.touches;
        } else if (kind < 79) {  // whatever button is showing
            if (!pressSomeButton(counts)) tick(counts);
        } else if (kind < 80) {  // the Back key, now and then held
            tell("back", {0, 0});
            if (std::uniform_int_distribution<int>(0, 3)(rng_) == 0) {
                input.pushBackDown();
                tick(counts, static_cast<int>(uniform(0.2f, 1.5f) * 60));
                input.pushBackUp();
                tick(counts);
            } else {
                input.pushBack();
                tick(counts);
            }
            ++counts.backKeys;
        } else {  // a pause
            tick(counts, static_cast<int>(uniform(0.05f, 2.5f) * 60));
            ++counts.waits;
        }
    }
}

}  // namespace td::monkey
