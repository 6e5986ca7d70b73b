// The backend for tests and automation: no window and no sound device. Frames are drawn only when
// a screenshot asks, onto a surface in memory, so ticks run as fast as the game logic allows.
#include <SDL.h>
#include <SDL_image.h>

#include "platform/backend/backends.h"
#include "platform/backend/sdl/sdl_draw.h"
#include "platform/backend/sdl/sdl_session.h"
#include "platform/engine.h"

namespace td {
namespace {

class HeadlessBackend : public Backend {
public:
    bool init(const BackendOptions& o, std::string& error) {
        if (o.width <= 0 || o.height <= 0) {
            error = "the screen size must be positive";
            return false;
        }
        // The software renderer draws into a plain surface: no video driver is needed.
        if (!session_.start(0, error)) return false;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            error = std::string("cannot make the offscreen renderer: ") + SDL_GetError();
            return false;
        }
        TextureCacheOptions t;
        t.budgetBytes = o.textureBudgetBytes;
        t.diskCacheDir = o.rasterCacheDir;  // no worker threads: runs stay exactly repeatable
        painter_ = std::make_unique<SdlPainter>(renderer_, t);
        size_ = {static_cast<float>(o.width), static_cast<float>(o.height)};
        drawEveryFrame_ = o.drawEveryFrame;
        return true;
    }
    ~HeadlessBackend() override {
        painter_.reset();  // its textures belong to the renderer
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    bool pollEvents(Engine&) override { return true; }
    void render(Engine& engine) override {
        if (!drawEveryFrame_) return;
        engine.screenSize = size_;
        painter_->paint(engine);
        SDL_RenderFlush(renderer_);
    }
    bool screenshot(Engine& engine, const std::string& pngPath) override {
        engine.screenSize = size_;
        painter_->paint(engine, true);
        SDL_RenderFlush(renderer_);
        return IMG_SavePNG(surface_, pngPath.c_str()) == 0;
    }
    AudioBackend& audio() override { return audio_; }
    Vec2 screenSize() const override { return size_; }
    void prepareArt(const Engine& engine, const std::vector<ArtRequest>& art) override { painter_->prepare(engine, art); }
    void setArtLog(std::vector<ArtEvent>* log) override { painter_->setLog(log); }
    size_t textureBytes() const override { return painter_->textures().bytes(); }
    size_t drawnTextureBytes() const override { return painter_->textures().drawnBytes(); }
    bool drawsFrames() const override { return drawEveryFrame_; }

private:
    bool drawEveryFrame_ = false;
    SdlSession session_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    SilentAudioBackend audio_;
    Vec2 size_;
};

}  // namespace

std::unique_ptr<Backend> createHeadlessBackend(const BackendOptions& options, std::string& error) {
    auto b = std::make_unique<HeadlessBackend>();
    if (!b->init(options, error)) return nullptr;
    return b;
}

}  // namespace td
