#include "scenes/school/line_match_game.h"

#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "services/sound_manager.h"

namespace td {

void LineMatchGame::bindCommon(Fields& f) {
    f.field("arrayOfSources", arrayOfSources)
        .field("arrayOfDestination", arrayOfDestination)
        .field("arrayOfColors", arrayOfColors)
        .field("myLineRenderer", myLineRenderer)
        .field("hitPS", hitPS)
        .field("introTitle", introTitle)
        .field("nextButton", nextButton);
}

void LineMatchGame::start() {
    if (Scene* s = scene()) myCamera = s->mainCamera();
    clearLine();
    if (Object* b = nextButton.get()) b->setActive(false);
    // Every picture a line can start from breathes, so the child sees where to begin.
    for (auto& r : arrayOfSources)
        if (Object* o = r.get()) tween::scale(*o, o->localScale.x - 0.05f, 1.0f).loops(-1, LoopType::Restart);
    // The title drops into view, stays a moment, and rises out of the pictures' way.
    if (Object* t = introTitle.get()) {
        float away = engine().scenes.currentName() == "school_bag mini game" ? 3.92f : 3.01f;
        ObjRef title = t;
        tween::moveY(*t, 0.24f, 1.0f).onComplete([title, away] {
            if (Object* o = title.get()) tween::moveY(*o, away, 1.0f).delay(2.0f);
        });
    }
}

void LineMatchGame::touch() {
    const Input& in = engine().input;
    if (in.touchDown()) OnTouchBegin();
    else if (in.touchUp()) OnTouchEnded();
    else if (in.touchHeld()) OnTouchMoved();
}

Vec3 LineMatchGame::fingerWorld() const {
    Vec2 w = screenToWorld(engine(), engine().input.touchPosition());
    return {w.x, w.y, 0};
}

void LineMatchGame::clearLine() {
    if (Object* l = myLineRenderer.get(); l && l->line) {
        l->line->start = {0, 0, 0};
        l->line->end = {0, 0, 0};
    }
}

void LineMatchGame::burstAt(const Object& o) {
    if (Object* ps = hitPS.get()) {
        ps->setPosition(o.position());
        particles::play(*ps);
    }
}

void LineMatchGame::OnTouchBegin() {
    location = fingerWorld();
    if (stop) return;
    int hit = -1;
    for (size_t i = 0; i < arrayOfSources.size() && hit < 0; ++i) {
        Object* o = arrayOfSources[i].get();
        Rect r;
        if (o && o->activeInHierarchy() && o->spriteBounds(r) && r.contains({location.x, location.y}))
            hit = static_cast<int>(i);
    }
    if (hit < 0) return;
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->buttonClick);
    Object* src = arrayOfSources[static_cast<size_t>(hit)].get();
    selectedItem = src;
    selectedIndex = hit;
    stop = true;
    if (Object* l = myLineRenderer.get(); l && l->line) {
        Color c = hit < static_cast<int>(arrayOfColors.size()) ? arrayOfColors[static_cast<size_t>(hit)] : Color{};
        l->line->startColor = c;
        l->line->endColor = c;
        l->line->start = src->position();
        l->line->end = src->position();
    }
    tween::pause(*src);
    onPickUp(hit);
}

void LineMatchGame::OnTouchMoved() {
    Object* src = selectedItem.get();
    if (!src) return;
    location = fingerWorld();
    if (Object* l = myLineRenderer.get(); l && l->line) l->line->end = location;
    auto i = static_cast<size_t>(selectedIndex);
    Object* dst = i < arrayOfDestination.size() ? arrayOfDestination[i].get() : nullptr;
    Rect r;
    // The finger decides, not the line: a quick crooked stroke that ends on the partner counts.
    if (!dst || !dst->spriteBounds(r) || !r.contains({location.x, location.y})) return;

    stop = false;
    selectedItem.reset();
    arrayOfSources.erase(arrayOfSources.begin() + selectedIndex);
    arrayOfDestination.erase(arrayOfDestination.begin() + selectedIndex);
    if (i < arrayOfColors.size()) arrayOfColors.erase(arrayOfColors.begin() + selectedIndex);
    eraseExtra(selectedIndex);
    selectedIndex = -1;
    clearLine();
    onMatch(*src, *dst, arrayOfSources.empty());
}

void LineMatchGame::OnTouchEnded() {
    Object* src = selectedItem.get();
    if (!src) return;
    if (SoundManager* sm = SoundManager::instance()) sm->StopLoop();
    clearLine();
    tween::restart(*src);
    selectedItem.reset();
    selectedIndex = -1;
    stop = false;
}

// --- the plain game ----------------------------------------------------------------------------
void MiniGame_6::bind(Fields& f) { bindCommon(f); }

void MiniGame_6::onMatch(Object& source, Object& destination, bool last) {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayCheerUp();
    ObjRef s = &source, d = &destination;
    tween::scale(source, 1.2f, 0.5f).onComplete([s] {
        if (Object* o = s.get()) {
            tween::rotateBy(*o, 360.0f, 1.0f);
            tween::scale(*o, 0.0f, 1.0f);
        }
    });
    tween::scale(destination, 1.2f, 0.5f).onComplete([this, d] {
        Object* o = d.get();
        if (!o) return;
        tween::rotateBy(*o, 360.0f, 1.0f);
        tween::scale(*o, 0.0f, 1.0f).onComplete([this, d] {
            Object* gone = d.get();
            if (!gone) return;
            if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->hitPSEffect);
            burstAt(*gone);
        });
    });
    if (last)
        if (Object* b = nextButton.get()) b->setActive(true);
}

}  // namespace td
