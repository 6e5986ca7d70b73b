// The yardstick for the game's start: a bare SDL program that opens the same window with the same
// renderer flags, presents one cleared frame and ends. With a file argument it writes there, at
// that moment, the same startup line the game's frame statistics begin with.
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
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (argc > 1)
        if (FILE* f = std::fopen(argv[1], "w")) {
            std::fprintf(f, "{\"startup\":{\"first_frame_ms\":%.3f}}\n", ms);
            std::fclose(f);
        }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
