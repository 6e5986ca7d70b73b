// Placeholder until the drawing backends land: a backend that draws nothing.
#include "platform/backend/backend.h"
#include "platform/engine.h"

namespace td {
namespace {
class NullBackend : public Backend {
public:
    explicit NullBackend(Vec2 size) : size_(size) {}
    bool pollEvents(Engine&) override { return true; }
    void render(Engine&) override {}
    bool screenshot(Engine&, const std::string&) override { return false; }
    AudioBackend& audio() override { return audio_; }
    Vec2 screenSize() const override { return size_; }
private:
    Vec2 size_;
    SilentAudioBackend audio_;
};
}  // namespace
std::unique_ptr<Backend> createBackend(const BackendOptions& o, std::string&) {
    return std::make_unique<NullBackend>(Vec2{float(o.width), float(o.height)});
}
}  // namespace td
