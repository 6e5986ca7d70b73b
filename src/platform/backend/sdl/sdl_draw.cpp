#include "platform/backend/sdl/sdl_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend/sdl/text_cache.h"
#include "platform/backend/sdl/texture_cache.h"
#include "platform/engine.h"
#include "platform/backend/sdl/shader_warmup.h"

namespace td {

namespace {
// Under a cover at least this opaque the scene shows faintly: a picture still being made may stay
// out for a few frames rather than hold the frame up.
constexpr float kCoveredAlpha = 0.5f;
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); }
SDL_Color toSdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
SDL_Vertex vertex(Vec2 p, SDL_Color c, Vec2 uv) { return {{p.x, p.y}, c, {uv.x, uv.y}}; }

SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
    return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// A point on an edge is always worked out from the same end, whichever triangle asks, so the
// two triangles of a quad put identical vertices on their shared edge and leave no crack.
SDL_Vertex onEdge(const SDL_Vertex& p, const SDL_Vertex& q, float t) {
    bool pFirst = p.position.x < q.position.x || (p.position.x == q.position.x && p.position.y <= q.position.y);
    return pFirst ? lerp(p, q, t) : lerp(q, p, 1 - t);
}

// Cuts a triangle into an even grid of n x n smaller ones, n chosen so that no edge spans more
// than `limit` pixels on screen or in the texture.
void splitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Vec2 texSize, float limit,
                   std::vector<SDL_Vertex>& out) {
    auto span = [&](const SDL_Vertex& p, const SDL_Vertex& q) {
        float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
        float du = (p.tex_coord.x - q.tex_coord.x) * texSize.x, dv = (p.tex_coord.y - q.tex_coord.y) * texSize.y;
        return std::max(std::sqrt(dx * dx + dy * dy), std::sqrt(du * du + dv * dv));
    };
    float longest = std::max(span(a, b), std::max(span(b, c), span(c, a)));
    int n = std::clamp(static_cast<int>(std::ceil(longest / limit)), 1, 64);
    if (n == 1) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Grid point (i, j) is a + i/n of the way to b and j/n of the way to c.
    auto at = [&](int i, int j) {
        float fn = static_cast<float>(n);
        if (j == 0) return onEdge(a, b, static_cast<float>(i) / fn);
        if (i == 0) return onEdge(a, c, static_cast<float>(j) / fn);
        if (i + j == n) return onEdge(b, c, static_cast<float>(j) / fn);
        float wb = static_cast<float>(i) / fn, wc = static_cast<float>(j) / fn, wa = 1 - wb - wc;
        auto mix = [&](Uint8 x, Uint8 y, Uint8 z) { return static_cast<Uint8>(std::lround(x * wa + y * wb + z * wc)); };
        return SDL_Vertex{{a.position.x * wa + b.position.x * wb + c.position.x * wc,
                           a.position.y * wa + b.position.y * wb + c.position.y * wc},
                          {mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                           mix(a.color.b, b.color.b, c.color.b), mix(a.color.a, b.color.a, c.color.a)},
                          {a.tex_coord.x * wa + b.tex_coord.x * wb + c.tex_coord.x * wc,
                           a.tex_coord.y * wa + b.tex_coord.y * wb + c.tex_coord.y * wc}};
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i + j < n; ++i) {
            out.insert(out.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            if (i + j + 1 < n) out.insert(out.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
}
// The software renderer copies whole rectangles exactly (and rotated ones through its rotozoom),
// where its triangle filler leaves seams: a textured quad that is a true rectangle of one colour
// goes through SDL_RenderCopyExF. False when the quad is sheared or shaded, to fall back.
bool copyQuad(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex v[4]) {
    if (!tex) return false;
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    float e1x = v[1].position.x - v[0].position.x, e1y = v[1].position.y - v[0].position.y;
    float e2x = v[3].position.x - v[0].position.x, e2y = v[3].position.y - v[0].position.y;
    float w = std::sqrt(e1x * e1x + e1y * e1y), h = std::sqrt(e2x * e2x + e2y * e2y);
    if (w < 0.5f || h < 0.5f) return w >= 0 && h >= 0;  // too thin to see: nothing to draw
    if (std::fabs(e1x * e2x + e1y * e2y) > 0.01f * w * h) return false;  // not a rectangle
    // The texture must run along the quad's edges.
    if (std::fabs(v[1].tex_coord.y - v[0].tex_coord.y) > 1e-4f || std::fabs(v[3].tex_coord.x - v[0].tex_coord.x) > 1e-4f)
        return false;
    float angle = std::atan2(e1y, e1x);
    // Which way the quad's second edge runs once the rotation is taken out: down (+) or up (-).
    float down = -std::sin(angle) * e2x + std::cos(angle) * e2y;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float uLeft = v[0].tex_coord.x, uRight = v[1].tex_coord.x;
    float vTop = down >= 0 ? v[0].tex_coord.y : v[3].tex_coord.y;
    float vBottom = down >= 0 ? v[3].tex_coord.y : v[0].tex_coord.y;
    int flip = SDL_FLIP_NONE;
    if (uLeft > uRight) flip |= SDL_FLIP_HORIZONTAL;
    if (vTop > vBottom) flip |= SDL_FLIP_VERTICAL;
    SDL_Rect src;
    src.x = static_cast<int>(std::lround(std::min(uLeft, uRight) * static_cast<float>(tw)));
    src.y = static_cast<int>(std::lround(std::min(vTop, vBottom) * static_cast<float>(th)));
    src.w = std::max(1, static_cast<int>(std::lround(std::fabs(uRight - uLeft) * static_cast<float>(tw))));
    src.h = std::max(1, static_cast<int>(std::lround(std::fabs(vBottom - vTop) * static_cast<float>(th))));
    float cx = (v[0].position.x + v[2].position.x) * 0.5f, cy = (v[0].position.y + v[2].position.y) * 0.5f;
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    SDL_SetTextureColorMod(tex, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(tex, v[0].color.a);
    SDL_RenderCopyExF(r, tex, &src, &dst, angle * 57.29578f, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}
}  // namespace

struct SdlPainter::Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SdlPainter::SdlPainter(SDL_Renderer* renderer, TextureCacheOptions textures)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer, std::move(textures))),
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
                          b.vertices[static_cast<size_t>(b.indices[i + 2])], {float(tw), float(th)}, 128, cut);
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
    if (!label || (warmup_ && (!warmup_->ready(label->fill) || (label->outline && !warmup_->ready(label->outline))))) return;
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
            if (copyQuad(renderer_, tex, v)) return;
            int tw = 1, th = 1;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            std::vector<SDL_Vertex> cut;
            splitTriangle(v[0], v[1], v[2], {float(tw), float(th)}, 128, cut);
            splitTriangle(v[0], v[2], v[3], {float(tw), float(th)}, 128, cut);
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

void SdlPainter::prepare(const Engine& engine, const std::vector<ArtRequest>& requests) {
    std::vector<std::pair<std::string, Vec2>> wanted;
    wanted.reserve(requests.size());
    for (const ArtRequest& r : requests) wanted.emplace_back(engine.assets.path(r.texture), r.pixels);
    textures_->setScreen(engine.screenSize);
    textures_->prepare(wanted);
}

void SdlPainter::setLog(std::vector<ArtEvent>* log) {
    textures_->setLog(log);
    texts_->setLog(log);
}

void SdlPainter::paint(Engine& engine, bool complete) {
    // Fonts ship with the game; a test's own asset folder may not carry them.
    static const std::string beside = Assets::findBesideExecutable();
    texts_->setAssetRoots({engine.assets.root(), beside});
    buildDrawList(engine, list_);
    textures_->setScreen(engine.screenSize);

    SDL_Color clear = toSdl(list_.clear);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // Under the cover a picture still being made may stay out for a few frames.
    bool mayWait = complete || engine.overlay.color.a < kCoveredAlpha;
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
            tex = textures_->get(engine.assets.path(c.texture), c.texturePixels, mayWait);
            if (!tex) continue;  // a missing image draws nothing
        }
        if (warmup_ && !warmup_->ready(tex)) continue;
        if (smallTriangles_ && tex && c.vertexCount == 4 && c.indexCount == 6) {
            SDL_Vertex q[4];
            for (int i = 0; i < 4; ++i) {
                const DrawVertex& v = list_.vertices[static_cast<size_t>(c.firstVertex + i)];
                q[i] = vertex(v.position, toSdl(v.color), v.uv);
            }
            flush();
            if (copyQuad(renderer_, tex, q)) continue;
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
    textures_->endFrame(!mayWait);
    texts_->endFrame();
}

}  // namespace td
