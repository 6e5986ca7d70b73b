/*
 * Turns text runs into textures and keeps them in a map between frames. get() rounds a run's
 * measures to whole pixels and looks them up; on a miss it opens the font, renders fill and
 * outline and stores both. Hits and new entries are stamped with the current frame number.
 * endFrame() advances that number and destroys labels by age, then by memory, so a pointer from
 * get() may dangle after it.
 */
#include "platform/backend/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "platform/core/log.h"

namespace td {

namespace {
constexpr uint64_t kKeepFrames = 120;  // a counter that changes every frame must not pile up
// Nor may its labels fill the memory meanwhile: past this, unused labels go oldest first.
constexpr size_t kUnusedBudgetBytes = 2u << 20;

// Four bytes a pixel. A 100 by 20 fill with an outline of 2 counts 8000 + 104 * 24 * 4 = 17984.
size_t bytesOf(const TextCache::Label& l) {
    size_t fill = static_cast<size_t>(l.width) * static_cast<size_t>(l.height) * 4;
    size_t pad = static_cast<size_t>(2 * l.outlinePixels);
    size_t outline = l.outline ? (static_cast<size_t>(l.width) + pad) * (static_cast<size_t>(l.height) + pad) * 4 : 0;
    return fill + outline;
}

void destroyLabel(TextCache::Label& l) {
    if (l.fill) SDL_DestroyTexture(l.fill);
    if (l.outline) SDL_DestroyTexture(l.outline);
    l = {};
}

// Takes over the surface and frees it even when no texture comes of it; null passes through, so a
// failed render can be handed straight in.
SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}
}  // namespace

std::string fontFileFor(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (n.find("bold") != std::string::npos) return "Andika-Bold.ttf";
    return "Andika-Regular.ttf";
}

// The renderer and SDL_ttf must still be up here, as the textures and fonts belong to them.
TextCache::~TextCache() {
    for (auto& [k, e] : labels_) destroyLabel(e.label);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(const std::string& name, int pixels) {
    std::string file = fontFileFor(name);
    auto key = std::make_pair(file, pixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // A failure is remembered by file, not by size: sizes already open are still found above, but
    // no new one is tried.
    if (missingFonts_.count(file)) return nullptr;
    for (const std::string& root : roots_) {
        std::string path = root + "/fonts/" + file;
        if (!std::ifstream(path)) continue;
        auto t0 = std::chrono::steady_clock::now();
        if (TTF_Font* f = TTF_OpenFont(path.c_str(), pixels)) {
            fonts_[key] = f;
            float ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (log_) log_->push_back({ArtEvent::Kind::Font, path, pixels, 0, ms, true});
            return f;
        }
    }
    missingFonts_.insert(file);
    log::warn("cannot open the font fonts/" + file + "; labels in it are not drawn");
    return nullptr;
}

const TextCache::Label* TextCache::get(const TextRun& run) {
    int px = static_cast<int>(std::lround(run.pixelSize));
    if (run.text.empty() || px <= 0) return nullptr;
    int outline = static_cast<int>(std::lround(run.outlinePixels));
    // A box without width gives 0, which leaves explicit newlines as the only breaks.
    int wrap = std::max(0, static_cast<int>(std::lround(run.box.x)));
    Key key{run.text, fontFileFor(run.font), px, outline, wrap, static_cast<int>(run.align)};
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.label;
    }
    TTF_Font* f = font(run.font, px);
    if (!f) return nullptr;
    auto t0 = std::chrono::steady_clock::now();

    int align = run.align == Text::Align::Left ? TTF_WRAPPED_ALIGN_LEFT
                : run.align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_CENTER;
    // The font object is shared by labels of its size and keeps this setting, so it is set before
    // each render.
    TTF_SetFontWrappedAlign(f, align);
    const SDL_Color white{255, 255, 255, 255};
    // Lines break at the box width only when the text does not fit; explicit newlines always do.
    int w = 0, h = 0;
    bool fits = TTF_SizeUTF8(f, run.text.c_str(), &w, &h) == 0 && w <= wrap;
    Uint32 wrapAt = fits ? 0 : static_cast<Uint32>(wrap);
    Label label;
    label.fill = toTexture(renderer_, TTF_RenderUTF8_Blended_Wrapped(f, run.text.c_str(), white, wrapAt));
    if (!label.fill) {
        log::warn(std::string("cannot render a label: ") + TTF_GetError());
        return nullptr;
    }
    SDL_QueryTexture(label.fill, nullptr, nullptr, &label.width, &label.height);
    if (outline > 0) {
        TTF_SetFontOutline(f, outline);
        // The outline adds its thickness on both sides, so the limit grows to match: 200 with an
        // outline of 3 becomes 206.
        Uint32 outlineWrap = wrapAt ? wrapAt + static_cast<Uint32>(2 * outline) : 0;
        label.outline = toTexture(renderer_, TTF_RenderUTF8_Blended_Wrapped(f, run.text.c_str(), white, outlineWrap));
        // Without this reset the next fill drawn with this font would come out outlined.
        TTF_SetFontOutline(f, 0);
        label.outlinePixels = outline;
    }
    if (log_) {
        float ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count();
        log_->push_back({ArtEvent::Kind::Text, run.text, label.width, label.height, ms, true});
    }
    // Map entries stay where they are when others are added, so the pointer holds until endFrame()
    // erases the label.
    auto it = labels_.emplace(key, Entry{label, frame_}).first;
    return &it->second.label;
}

void TextCache::endFrame() {
    ++frame_;
    std::vector<std::pair<uint64_t, Key>> unused;  // (last drawn, label) of those not drawn last frame
    size_t unusedBytes = 0;
    for (auto it = labels_.begin(); it != labels_.end();) {
        // A label last used in frame 10 goes when the counter reaches 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            destroyLabel(it->second.label);
            it = labels_.erase(it);
            continue;
        }
        // The counter has already moved on, so labels of the frame just ended fail this test and
        // don't count towards the budget.
        if (it->second.lastUsed + 1 < frame_) {
            unused.emplace_back(it->second.lastUsed, it->first);
            unusedBytes += bytesOf(it->second.label);
        }
        ++it;
    }
    if (unusedBytes <= kUnusedBudgetBytes) return;
    // Pairs sort by last use first, which puts the oldest in front.
    std::sort(unused.begin(), unused.end());
    for (auto& [when, key] : unused) {
        if (unusedBytes <= kUnusedBudgetBytes) break;
        auto it = labels_.find(key);
        unusedBytes -= bytesOf(it->second.label);
        destroyLabel(it->second.label);
        labels_.erase(it);
    }
}

}  // namespace td
