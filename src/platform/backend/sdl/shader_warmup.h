// Software GL (Mesa's llvmpipe) compiles a shader the first time each kind of drawing is used:
// flat colour, and textures whose sides are or are not powers of two, tens of milliseconds each
// and over a hundred in all on a first start, which would stall the first frames that show the
// scene. A renderer of its own, on a hidden window, draws each kind once on a thread while the
// game starts; the driver keeps what it compiled in its shader cache, where the game's renderer
// then finds it in a few milliseconds. Until a kind is ready, the frames under the fader's cover
// leave out what needs it, as they leave out pictures still being made.
#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>


struct SDL_Window;
struct SDL_Texture;

namespace td {

class ShaderWarmup {
public:
    // Null when there is nothing to warm (no OpenGL, no threads, or it is switched off).
    static std::unique_ptr<ShaderWarmup> start();
    ~ShaderWarmup();
    ShaderWarmup(const ShaderWarmup&) = delete;
    ShaderWarmup& operator=(const ShaderWarmup&) = delete;

    bool done() const { return steps_.load(std::memory_order_acquire) >= kSteps; }
    // Whether drawing with this texture (null: flat colour) no longer makes the driver compile.
    bool ready(SDL_Texture* texture) const;
    // Frames leave things out for no longer than this.
    bool overdue() const { return std::chrono::steady_clock::now() - started_ > std::chrono::seconds(1); }
    void wait();

private:
    explicit ShaderWarmup(SDL_Window* window);
    void run();

    SDL_Window* window_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    // Flat colour, then images with neither, the width, the height or both sides powers of two.
    static constexpr int kSteps = 5;
    std::atomic<int> steps_{0};
    std::thread thread_;
};

}  // namespace td
