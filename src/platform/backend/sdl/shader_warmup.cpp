#include "platform/backend/sdl/shader_warmup.h"

#include <SDL.h>

#include <cstring>

namespace td {

std::unique_ptr<ShaderWarmup> ShaderWarmup::start() {
#ifdef __EMSCRIPTEN__
    return nullptr;
#else
    if (const char* off = SDL_getenv("TD_SHADER_WARMUP"); off && std::strcmp(off, "0") == 0) return nullptr;
    // Made here: windows belong to the main thread. Its renderer is made on the warming thread,
    // which is where its GL context is current.
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!w) return nullptr;
    return std::unique_ptr<ShaderWarmup>(new ShaderWarmup(w));
#endif
}

ShaderWarmup::ShaderWarmup(SDL_Window* window) : window_(window), thread_([this] { run(); }) {}

ShaderWarmup::~ShaderWarmup() {
    wait();
    SDL_DestroyWindow(window_);
}

void ShaderWarmup::wait() {
    if (thread_.joinable()) thread_.join();
}

void ShaderWarmup::run() {
    if (SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED)) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(r, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0) {
            // What the game draws: blended flat colour, then blended images filtered linearly,
            // whose sides are neither, one or both powers of two (rasters and labels alike).
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                               {{8, 0}, {255, 255, 255, 255}, {1, 0}},
                               {{0, 8}, {255, 255, 255, 128}, {0, 1}}};
            auto finish = [r] {
                Uint32 pixel = 0;
                SDL_Rect one{0, 0, 1, 1};
                SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
            };
            SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
            finish();
            steps_.store(1, std::memory_order_release);
            // Most of what a scene shows first: its background and labels are no power of two.
            const int sizes[4][2] = {{48, 48}, {64, 48}, {48, 64}, {64, 64}};
            for (const auto& s : sizes) {
                SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s[0], s[1], 32, SDL_PIXELFORMAT_ABGR8888);
                SDL_Texture* t = surface ? SDL_CreateTextureFromSurface(r, surface) : nullptr;
                if (surface) SDL_FreeSurface(surface);
                if (!t) continue;
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                SDL_RenderGeometry(r, t, v, 3, nullptr, 0);
                finish();
                SDL_DestroyTexture(t);
                steps_.fetch_add(1, std::memory_order_acq_rel);
            }
        }
        SDL_DestroyRenderer(r);
    }
    SDL_TLSCleanup();  // SDL's per-thread state: this thread is not SDL's own
    steps_.store(kSteps, std::memory_order_release);
}

bool ShaderWarmup::ready(SDL_Texture* texture) const {
    int step = 0;
    if (texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        auto pot = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
        step = 1 + (pot(w) ? 1 : 0) + (pot(h) ? 2 : 0);
    }
    return steps_.load(std::memory_order_acquire) > step;
}

}  // namespace td
