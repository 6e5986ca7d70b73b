// The backend of the desktop game: a resizable window, mouse and touch input, sound.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/backend/backends.h"
#include <algorithm>
#include <thread>

#include "platform/backend/sdl/deferred_audio.h"
#include "platform/backend/sdl/sdl_draw.h"
#include "platform/backend/sdl/sdl_session.h"
#include "platform/backend/sdl/shader_warmup.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/web/page.h"
#endif

namespace td {
namespace {

class WindowBackend : public Backend {
public:
    bool init(const BackendOptions& o, std::string& error) {
        if (!session_.start(SDL_INIT_VIDEO | SDL_INIT_EVENTS, error)) return false;
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            // Software drawing is slow for big scenes but keeps the game playable.
            log::warn(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        SDL_RendererInfo info;
        warmAfterFirstFrame_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "opengl";
        TextureCacheOptions t;
        t.budgetBytes = o.textureBudgetBytes;
#ifdef __EMSCRIPTEN__
        // The page has one thread and its file system is memory: rasters are made a few a frame
        // on the main loop, and kept nowhere but in the texture cache. A frame under the cover
        // makes only a few too, so the page never stops answering for long.
        t.workers = 0;
        t.preparedPerFrame = 1;
        t.preparedPerCoveredFrame = 4;
#else
        t.diskCacheDir = o.rasterCacheDir;
        // Rasterising is the slow part of showing a scene: workers do it while frames go on,
        // leaving a core to the main loop and one to the GL rasteriser.
        t.workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 2, 1, 4);
#endif
        painter_ = std::make_unique<SdlPainter>(renderer_, t);
        audio_ = std::make_unique<DeferredAudioBackend>();
        finishEachFrame_ = o.finishEachFrame;
        updateSize();
        return true;
    }
    ~WindowBackend() override {
        warmup_.reset();
        audio_.reset();
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool pollEvents(Engine& engine) override {
        updateSize();
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: open = false; break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_F11) toggleFullscreen();
                    else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) engine.input.pushBackDown();
                    break;
                case SDL_KEYUP:
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) engine.input.pushBackUp();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    // Touch screens also send mouse events; the finger events below handle those.
                    // A browser's own copies of a tap do not carry SDL's mark: they come while a
                    // finger is down or just after it lifted.
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                        fromFinger(e.button.timestamp))
                        break;
                    mouseDown_ = true;
                    engine.input.pushDown(fromWindow(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                    engine.input.pushMove(fromWindow(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                    mouseDown_ = false;
                    engine.input.pushUp(fromWindow(e.button.x, e.button.y));
                    break;
                case SDL_FINGERDOWN:
                    lastFinger_ = e.tfinger.timestamp;
                    // The first finger is the primary touch; others never take it over mid-drag.
                    // Nor does a finger take over a mouse drag.
                    if (fingerDown_ || mouseDown_) break;
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                    engine.input.pushDown(fromNormalised(e.tfinger.x, e.tfinger.y));
                    break;
                case SDL_FINGERMOTION:
                    lastFinger_ = e.tfinger.timestamp;
                    if (fingerDown_ && e.tfinger.fingerId == finger_)
                        engine.input.pushMove(fromNormalised(e.tfinger.x, e.tfinger.y));
                    break;
                case SDL_FINGERUP:
                    lastFinger_ = e.tfinger.timestamp;
                    if (fingerDown_ && e.tfinger.fingerId == finger_) {
                        fingerDown_ = false;
                        engine.input.pushUp(fromNormalised(e.tfinger.x, e.tfinger.y));
                    }
                    break;
                default: break;
            }
        }
        return open;
    }

    void render(Engine& engine) override {
        draw(engine);
        SDL_RenderPresent(renderer_);
        // Once the first frame is up, so the window's start does not share the display with it.
        if (warmAfterFirstFrame_) {
            warmAfterFirstFrame_ = false;
            warmup_ = ShaderWarmup::start();
        }
        if (finishEachFrame_) {
            // Reading a pixel back waits for the driver to finish everything queued before it.
            Uint32 pixel = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        }
    }

    bool screenshot(Engine& engine, const std::string& pngPath) override {
        draw(engine, true);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
                  IMG_SavePNG(s, pngPath.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

    AudioBackend& audio() override { return *audio_; }
    Vec2 screenSize() const override { return size_; }
    void prepareArt(const Engine& engine, const std::vector<ArtRequest>& art) override { painter_->prepare(engine, art); }
    void setArtLog(std::vector<ArtEvent>* log) override { painter_->setLog(log); }
    size_t textureBytes() const override { return painter_->textures().bytes(); }
    size_t drawnTextureBytes() const override { return painter_->textures().drawnBytes(); }
    bool drawsFrames() const override { return true; }
    void attach([[maybe_unused]] Engine& engine) override {
#ifdef __EMSCRIPTEN__
        attachPage(engine);
#endif
    }

private:
    void draw(Engine& engine, bool complete = false) {
        updateSize();
        engine.screenSize = size_;
        if (warmup_) {
            // Under the fader's cover a few things may come a little late; uncovered nothing may.
            bool covered = engine.overlay.color.a > 0;
            if (warmup_->done() || !covered || complete || warmup_->overdue()) warmup_.reset();
            painter_->setWarmup(warmup_.get());
        }
        painter_->paint(engine, complete);
    }
    // High-DPI screens give the renderer more pixels than the window has points.
    void updateSize() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0)
            size_ = {static_cast<float>(w), static_cast<float>(h)};
    }
    Vec2 fromWindow(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        return {static_cast<float>(x) * size_.x / static_cast<float>(std::max(ww, 1)),
                static_cast<float>(y) * size_.y / static_cast<float>(std::max(wh, 1))};
    }
    Vec2 fromNormalised(float x, float y) const { return {x * size_.x, y * size_.y}; }
    // A mouse press this close to finger events is the same tap seen twice.
    bool fromFinger(Uint32 timestamp) const {
        return fingerDown_ || (lastFinger_ != 0 && timestamp - lastFinger_ < 800);
    }
    void toggleFullscreen() {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    SdlSession session_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<DeferredAudioBackend> audio_;
    std::unique_ptr<ShaderWarmup> warmup_;
    Vec2 size_{1280, 720};
    bool mouseDown_ = false, fingerDown_ = false, finishEachFrame_ = false, warmAfterFirstFrame_ = false;
    SDL_FingerID finger_ = 0;
    Uint32 lastFinger_ = 0;  // SDL ticks of the last finger event
};

}  // namespace

std::unique_ptr<Backend> createWindowBackend(const BackendOptions& options, std::string& error) {
    auto b = std::make_unique<WindowBackend>();
    if (!b->init(options, error)) return nullptr;
    return b;
}

}  // namespace td
