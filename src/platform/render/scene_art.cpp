/*
 * Walks a scene's object tree and lists the images it needs with their size in screen pixels. A
 * collector goes through world objects with the camera's matrix and switches to widget layout at a
 * canvas, noting sprites held in script fields along the way. Those swap sprites can be sized only
 * after the walk, when the sizes of the images they resemble are known. The combined list is then
 * sorted, and repeats and flat drawings are dropped.
 */
#include "platform/render/scene_art.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/assets.h"
#include "platform/render/camera.h"
#include "platform/render/flat_art.h"
#include "platform/render/shapes.h"
#include "platform/render/ui_layout.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/script.h"

namespace td {

// These words appear as "kind" in the art entries of the frame statistics, so renaming one changes
// that output.
const char* artEventName(ArtEvent::Kind kind) {
    switch (kind) {
        case ArtEvent::Kind::Rasterised: return "rasterised";
        case ArtEvent::Kind::Decoded: return "decoded";
        case ArtEvent::Kind::Loaded: return "loaded";
        case ArtEvent::Kind::Uploaded: return "uploaded";
        case ArtEvent::Kind::Waited: return "waited";
        case ArtEvent::Kind::Evicted: return "evicted";
        case ArtEvent::Kind::Font: return "font";
        case ArtEvent::Kind::Text: return "text";
    }
    return "?";
}

namespace {

// "art/garments/shirt3_left.svg" and "art/garments/shirt0_left.svg" are one family: a swap puts
// one where the other was.
std::string family(const std::string& path) {
    std::string f;
    for (char c : path)
        if (!std::isdigit(static_cast<unsigned char>(c))) f += c;
    return f;
}

struct Collector {
    Vec2 screen;
    Affine2 world;
    std::vector<std::pair<ArtRequest, bool>> out;  // and whether it shows now
    // Points at the scripts' own sprite fields, which must stay alive until sceneArt has read
    // their paths.
    std::vector<const SpriteAsset*> swaps;
    bool shown = true;
    ArtScope scope = ArtScope::Ahead;

    // Skips what this pass leaves out; keeps `shown` for the rest.
    bool enter(Object& o) {
        // Changes `shown` even when it returns false, so each caller saves the old value and
        // restores it on every way out; otherwise a hidden object would hide its later siblings
        // too. In the Ahead scope a hidden object is still walked, only marked as not showing.
        shown = shown && o.activeSelf();
        if (scope == ArtScope::Shown) return shown;
        return !isAlternative(o);
    }
    static bool isAlternative(const Object& o) {
        // A name without digits is never an alternative: beside "child2", a sibling "child" is
        // kept and "child2" is left out. With "child1" and "child2", both are.
        if (!o.parent() || family(o.name) == o.name) return false;
        for (auto& sib : o.parent()->children())
            if (sib.get() != &o && family(sib->name) == family(o.name)) return true;
        return false;
    }

    void add(const std::string& texture, const Affine2& m, Vec2 size) {
        if (texture.empty()) return;
        Vec2 k = axisScale(m);
        Vec2 px{std::fabs(size.x) * k.x, std::fabs(size.y) * k.y};
        // Images under one pixel in either direction are not worth a request.
        if (px.x < 1 || px.y < 1) return;
        out.push_back({{texture, px}, shown});
    }

    void scripts(Object& o) {
        for (auto& s : o.scripts()) {
            Fields f;
            s->bind(f);
            for (const FieldDesc& d : f.fields()) {
                if (d.kind == FieldKind::Sprite) swaps.push_back(static_cast<const SpriteAsset*>(d.ptr));
                if (d.kind == FieldKind::SpriteList)
                    for (const SpriteAsset& a : *static_cast<const std::vector<SpriteAsset>*>(d.ptr)) swaps.push_back(&a);
            }
        }
    }

    void visit(Object& o, bool underCanvas) {
        bool was = shown;
        if (!enter(o)) {
            shown = was;
            return;
        }
        scripts(o);
        // The canvas hands its children to the widget walk and returns, so the world matrix is not
        // applied to anything below it.
        if (o.canvas && !underCanvas) {
            // Widgets lay out from the canvas whether or not they show yet.
            for (auto& c : o.children()) widgets(*c);
            shown = was;
            return;
        }
        if (o.sprite) {
            const Sprite& s = *o.sprite;
            add(s.image, world * o.worldMatrix(), s.size);
        }
        if (o.particles) {
            const ParticleEffect& fx = *o.particles;
            float ppu = axisScale(world).y;
            // Particles may grow: the largest start size is the one to have.
            for (const std::string& img : fx.images) add(img, Affine2::scale({ppu, ppu}), {fx.size.max, fx.size.max});
        }
        for (auto& c : o.children()) visit(*c, false);
        shown = was;
    }

    void widgets(Object& o) {
        bool was = shown;
        if (!enter(o)) {
            shown = was;
            return;
        }
        scripts(o);
        Affine2 m = widgetToScreen(o, screen);
        if (o.image) add(o.image->sprite, m, widgetSize(o));
        if (o.sprite) add(o.sprite->image, m, o.sprite->size);
        for (auto& c : o.children()) widgets(*c);
        shown = was;
    }
};

}  // namespace

std::vector<ArtRequest> sceneArt(Scene& scene, Vec2 screen, const Assets& assets, ArtScope scope) {
    Collector c;
    c.scope = scope;
    c.screen = screen;
    View view = sceneView(&scene);
    // view.size is half the visible height in world units: 5 on a screen 1000 high gives 100
    // pixels per unit.
    float ppu = screen.y / (2 * view.size);
    // Puts the view's centre at the middle of the screen and turns y downwards. With 100 pixels
    // per unit, a 1600x1000 screen and centre (2,1), the offsets are 600 and 600, so (2,1) lands
    // on (800,500).
    c.world = {ppu, 0, 0, -ppu, screen.x * 0.5f - view.center.x * ppu, screen.y * 0.5f + view.center.y * ppu};
    c.visit(scene.root(), false);

    // A swap sprite shows as big as the biggest sprite of its family.
    std::map<std::string, Vec2> sizeOfFamily;
    for (const auto& [r, shown] : c.out) {
        Vec2& s = sizeOfFamily[family(r.texture)];
        // Width and height are maximised separately: 100x40 and 60x80 give 100x80.
        s = {std::max(s.x, r.pixels.x), std::max(s.y, r.pixels.y)};
    }
    // A swap whose family was not met in the walk has no known size and is skipped. The rest count
    // as not showing, so they sort behind what is on screen.
    for (const SpriteAsset* a : c.swaps)
        if (!a->path.empty())
            if (auto it = sizeOfFamily.find(family(a->path)); it != sizeOfFamily.end())
                c.out.push_back({{a->path, it->second}, false});

    // What shows now comes first, big pictures before small ones; one request per image and size.
    auto all = std::move(c.out);
    // Stable, so equal areas keep the order of the walk.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second;
        return a.first.pixels.x * a.first.pixels.y > b.first.pixels.x * b.first.pixels.y;
    });
    std::vector<ArtRequest> out;
    for (auto& [r, shown] : all) {
        bool dup = false;
        for (const ArtRequest& o : out)
            dup = dup || (o.texture == r.texture && std::fabs(o.pixels.x - r.pixels.x) < 0.5f && std::fabs(o.pixels.y - r.pixels.y) < 0.5f);
        // Since showing requests come first, the copy kept among repeats is the one with the
        // higher priority. Sizes less than half a pixel apart in both directions count as the
        // same.
        if (dup || flatColorOfFile(assets.path(r.texture))) continue;
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace td
