#include "platform/backend/sdl/sdl_draw.h"

#include <SDL.h>

#include <cmath>

#include "platform/backend/sdl/text_cache.h"
#include "platform/backend/sdl/texture_cache.h"
#include "platform/engine.h"

namespace td {

namespace {
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }
SDL_Color toSdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
SDL_Vertex vertex(Vec2 p, SDL_Color c, Vec2 uv) { return {{p.x, p.y}, c, {uv.x, uv.y}}; }
}  // namespace

struct SdlPainter::Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer)),
      batch_(std::make_unique<Batch>()) {}

SdlPainter::~SdlPainter() = default;

void SdlPainter::flush() {
    Batch& b = *batch_;
    if (!b.indices.empty())
        SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size()));
    b.vertices.clear();
    b.indices.clear();
}

void SdlPainter::drawText(const TextRun& run) {
    const TextCache::Label* label = texts_->get(run);
    if (!label) return;
    // Placed in the box: aligned across, centred down. Box pixels have their origin at the centre.
    float w = static_cast<float>(label->width), h = static_cast<float>(label->height);
    float x0 = run.align == Text::Align::Left    ? -run.box.x * 0.5f
               : run.align == Text::Align::Right ? run.box.x * 0.5f - w
                                                 : -w * 0.5f;
    float y0 = -h * 0.5f;
    auto quad = [&](SDL_Texture* tex, float x, float y, float qw, float qh, Color c) {
        if (!tex) return;
        SDL_Color col = toSdl(c);
        const Affine2& m = run.toScreen;
        SDL_Vertex v[4] = {vertex(m.apply({x, y}), col, {0, 0}), vertex(m.apply({x + qw, y}), col, {1, 0}),
                           vertex(m.apply({x + qw, y + qh}), col, {1, 1}), vertex(m.apply({x, y + qh}), col, {0, 1})};
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
    };
    if (label->outline) {
        int ow = 0, oh = 0;
        SDL_QueryTexture(label->outline, nullptr, nullptr, &ow, &oh);
        float o = static_cast<float>(label->outlinePixels);
        quad(label->outline, x0 - o, y0 - o, static_cast<float>(ow), static_cast<float>(oh), run.outlineColor);
    }
    quad(label->fill, x0, y0, w, h, run.color);
}

void SdlPainter::paint(Engine& engine) {
    // Fonts ship with the game; a test's own asset folder may not carry them.
    static const std::string beside = Assets::findBesideExecutable();
    texts_->setAssetRoots({engine.assets.root(), beside});
    buildDrawList(engine, list_);

    SDL_Color clear = toSdl(list_.clear);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    Batch& b = *batch_;
    b.texture = nullptr;
    for (const DrawCommand& c : list_.commands) {
        if (c.kind == DrawCommand::Kind::Text) {
            flush();
            drawText(c.text);
            continue;
        }
        SDL_Texture* tex = nullptr;
        if (!c.texture.empty()) {
            tex = textures_->get(engine.assets.path(c.texture), c.texturePixels);
            if (!tex) continue;  // a missing image draws nothing
        }
        if (tex != b.texture) {
            flush();
            b.texture = tex;
        }
        int base = static_cast<int>(b.vertices.size());
        for (int i = 0; i < c.vertexCount; ++i) {
            const DrawVertex& v = list_.vertices[static_cast<size_t>(c.firstVertex + i)];
            b.vertices.push_back(vertex(v.position, toSdl(v.color), v.uv));
        }
        for (int i = 0; i < c.indexCount; ++i) b.indices.push_back(base + list_.indices[static_cast<size_t>(c.firstIndex + i)]);
    }
    flush();
    textures_->endFrame();
    texts_->endFrame();
}

}  // namespace td
