// Frame statistics: one JSON line per tick with the scene, the logic and draw times and what was
// rasterised or loaded, so long frames can be traced to their cause. The first line says when the
// first frame was shown. Written by `tinyday --frame-stats FILE`.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/art_events.h"

namespace td {

class FrameStats {
public:
    // False when the file cannot be written.
    bool open(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    // Milliseconds from the program's start to its first frame on screen, and to the end of the
    // set-up before it.
    void startup(double initMs, double firstFrameMs);
    // A tick ran. Its line is written when the next one starts (or at close), so the frame drawn
    // after it can still be added.
    void tick(uint64_t index, const std::string& scene, double logicMs);
    // The frame drawn after the last tick: `first` when it is the first frame of a scene load.
    // `cover` is the screen overlay's opacity in that frame.
    void frame(bool first, double drawMs, double prepareMs, float cover, std::vector<ArtEvent> events);
    // The memory in use, written now and then: the process's resident size and the textures.
    void memory(double textureMiB, double drawnMiB);
    // How many screens of pixels the frame painted (see fill.h).
    void fill(float screens) { fill_ = screens; }
    void close();
    ~FrameStats() { close(); }

private:
    void flush();
    std::ofstream out_;
    bool pending_ = false;
    uint64_t index_ = 0;
    std::string scene_;
    double logicMs_ = 0, drawMs_ = 0, prepareMs_ = 0;
    bool drawn_ = false, first_ = false;
    float cover_ = 0, fill_ = -1;
    double rssMiB_ = -1, textureMiB_ = -1, drawnMiB_ = -1;
    uint64_t frames_ = 0;
    std::vector<ArtEvent> events_;
};

}  // namespace td
