/*
 * Gathers timings, memory and art events for a tick and writes them as one JSON line. A line stays
 * pending while frames add to it, and the next tick or close() flushes it and resets the fields.
 * Minus one marks a reading that was not taken, and such a reading is left out of the line.
 */
#include "platform/render/frame_stats.h"

#include <nlohmann/json.hpp>

namespace td {

namespace {
// Rounds to three decimals for values from zero up: 1.23456 becomes 1235.06 after scaling and the
// added half, is cut to 1235 and gives 1.235.
double round3(double v) { return static_cast<double>(static_cast<int64_t>(v * 1000 + 0.5)) / 1000; }
}  // namespace

bool FrameStats::open(const std::string& path) {
    out_.open(path, std::ios::trunc);
    return out_.is_open();
}

void FrameStats::startup(double initMs, double firstFrameMs) {
    if (!isOpen()) return;
    nlohmann::json j{{"startup", {{"init_ms", round3(initMs)}, {"first_frame_ms", round3(firstFrameMs)}}}};
    out_ << j.dump() << "\n";
    out_.flush();  // a benchmark watches for this line to time the start
}

void FrameStats::tick(uint64_t index, const std::string& scene, double logicMs) {
    // The previous tick's line must go out before its fields are overwritten below.
    flush();
    pending_ = true;
    index_ = index;
    scene_ = scene;
    logicMs_ = logicMs;
}

void FrameStats::frame(bool first, double drawMs, double prepareMs, float cover, std::vector<ArtEvent> events) {
    drawn_ = true;
    cover_ = cover;
    first_ = first;
    // Times add up when several frames follow one tick, while cover and first keep the last
    // frame's values.
    drawMs_ += drawMs;
    prepareMs_ += prepareMs;
    for (ArtEvent& e : events) events_.push_back(std::move(e));
    if (!pending_) {  // a frame before any tick: the very first one
        pending_ = true;
        scene_.clear();
    }
}

void FrameStats::memory(double textureMiB, double drawnMiB) {
    // Every half second of frames is enough to follow it, and reading /proc is not free.
    if (frames_++ % 30 != 0) return;
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second number in statm is the resident size in pages; 256 pages of 4096 bytes make 1
    // MiB. If it can't be read, rssMiB_ stays -1 and flush() leaves out all three memory figures.
    if (statm >> pages >> resident) rssMiB_ = static_cast<double>(resident) * 4096.0 / (1 << 20);
    textureMiB_ = textureMiB;
    drawnMiB_ = drawnMiB;
}

void FrameStats::flush() {
    if (!pending_ || !isOpen()) return;
    nlohmann::json art = nlohmann::json::array();
    for (const ArtEvent& e : events_) {
        nlohmann::json a{{"kind", artEventName(e.kind)}, {"file", e.file}, {"ms", round3(e.ms)}};
        if (e.width) a["w"] = e.width, a["h"] = e.height;
        if (!e.onMainThread) a["worker"] = true;
        art.push_back(std::move(a));
    }
    nlohmann::json j{{"tick", index_}, {"scene", scene_}, {"logic_ms", round3(logicMs_)}};
    if (drawn_) {
        j["draw_ms"] = round3(drawMs_);
        if (first_) j["first"] = true;
        if (cover_ > 0) j["cover"] = round3(cover_);
        if (fill_ >= 0) j["fill"] = round3(fill_);
    }
    if (prepareMs_ > 0) j["prepare_ms"] = round3(prepareMs_);
    if (rssMiB_ >= 0) j["rss_mb"] = round3(rssMiB_), j["textures_mb"] = round3(textureMiB_), j["drawn_mb"] = round3(drawnMiB_);
    rssMiB_ = textureMiB_ = -1;
    if (!art.empty()) j["art"] = std::move(art);
    out_ << j.dump() << "\n";
    pending_ = drawn_ = first_ = false;
    fill_ = -1;
    drawMs_ = prepareMs_ = 0;
    events_.clear();
}

void FrameStats::close() {
    // Writes the last tick, which has no successor to flush it. A second close, as from the
    // destructor, does nothing because the stream is no longer open.
    flush();
    if (out_.is_open()) out_.close();
}

}  // namespace td
