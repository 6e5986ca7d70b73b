// The yardstick for the game's start: a bare SDL program that opens the same window with the same
// renderer flags, presents one cleared frame and ends. With a file argument it writes there, at
// that moment, the same startup line the game's frame statistics begin with; with a second, it
// then times one frame of first drawing into that file.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    auto t0 = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w = SDL_CreateWindow("Tiny Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!r) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    // Finished as the game's measured frames are: a pixel read back waits for the driver.
    Uint32 shown = 0;
    SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &corner, SDL_PIXELFORMAT_RGBA32, &shown, 4);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (argc > 1)
        if (FILE* f = std::fopen(argv[1], "w")) {
            std::fprintf(f, "{\"startup\":{\"first_frame_ms\":%.3f}}\n", ms);
            std::fclose(f);
        }
    // What any program pays for its first drawing after a clear: one textured and one plain
    // triangle, finished. Software GL compiles its shaders here.
    if (argc > 2) {
        auto t1 = std::chrono::steady_clock::now();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0xff8040ffu);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}}, {{400, 0}, {255, 255, 255, 255}, {1, 0}},
                           {{0, 400}, {255, 255, 255, 128}, {0, 1}}};
        SDL_RenderGeometry(r, t, v, 3, nullptr, 0);
        SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
        SDL_RenderPresent(r);
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        SDL_DestroyTexture(t);
        double drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count();
        if (FILE* f = std::fopen(argv[2], "w")) {
            std::fprintf(f, "{\"first_draw_ms\":%.3f}\n", drawMs);
            std::fclose(f);
        }
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
