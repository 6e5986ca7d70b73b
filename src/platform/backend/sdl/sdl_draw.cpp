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

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// Cuts a triangle at the middle of its longest edge until no edge spans more than `limit`
// pixels on screen or in the texture.
void splitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Vec2 texSize, float limit,
                   int depth, std::vector<SDL_Vertex>& out) {
    auto span = [&](const SDL_Vertex& p, const SDL_Vertex& q) {
        float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
        float du = (p.tex_coord.x - q.tex_coord.x) * texSize.x, dv = (p.tex_coord.y - q.tex_coord.y) * texSize.y;
        return std::max(std::sqrt(dx * dx + dy * dy), std::sqrt(du * du + dv * dv));
    };
    float ab = span(a, b), bc = span(b, c), ca = span(c, a);
    float longest = std::max(ab, std::max(bc, ca));
    if (longest <= limit || depth >= 16) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    if (longest == ab) {
        SDL_Vertex m = midpoint(a, b);
        splitTriangle(a, m, c, texSize, limit, depth + 1, out);
        splitTriangle(m, b, c, texSize, limit, depth + 1, out);
    } else if (longest == bc) {
        SDL_Vertex m = midpoint(b, c);
        splitTriangle(a, b, m, texSize, limit, depth + 1, out);
        splitTriangle(a, m, c, texSize, limit, depth + 1, out);
    } else {
        SDL_Vertex m = midpoint(c, a);
        splitTriangle(a, b, m, texSize, limit, depth + 1, out);
        splitTriangle(m, b, c, texSize, limit, depth + 1, out);
    }
}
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
      batch_(std::make_unique<Batch>()) {
    SDL_RendererInfo info;
    smallTriangles_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::flush() {
    Batch& b = *batch_;
    if (smallTriangles_ && !b.indices.empty()) {
        int tw = 1, th = 1;
        if (b.texture) SDL_QueryTexture(b.texture, nullptr, nullptr, &tw, &th);
        std::vector<SDL_Vertex> cut;
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3)
            splitTriangle(b.vertices[static_cast<size_t>(b.indices[i])], b.vertices[static_cast<size_t>(b.indices[i + 1])],
                          b.vertices[static_cast<size_t>(b.indices[i + 2])], {float(tw), float(th)}, 128, 0, cut);
        SDL_RenderGeometry(renderer_, b.texture, cut.data(), static_cast<int>(cut.size()), nullptr, 0);
        b.vertices.clear();
        b.indices.clear();
        return;
    }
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
        if (smallTriangles_) {
            int tw = 1, th = 1;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            std::vector<SDL_Vertex> cut;
            splitTriangle(v[0], v[1], v[2], {float(tw), float(th)}, 128, 0, cut);
            splitTriangle(v[0], v[2], v[3], {float(tw), float(th)}, 128, 0, cut);
            SDL_RenderGeometry(renderer_, tex, cut.data(), static_cast<int>(cut.size()), nullptr, 0);
            return;
        }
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
