// Rendered labels. Glyphs are rendered white once per (text, font, pixel size, outline, wrap width,
// alignment) and tinted when drawn, so colour and fade tweens cost nothing; unused labels go after
// a short while.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/art_events.h"
#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace td {

class TextCache {
public:
    struct Label {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // drawn behind, `outlinePixels` bigger on every side
        int width = 0, height = 0;       // of the fill
        int outlinePixels = 0;
    };

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Folders searched, in order, for fonts/<file>.ttf.
    void setAssetRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }
    // The label for a run, or null when the font is missing (logged once) or the text is empty.
    const Label* get(const TextRun& run);
    void endFrame();
    // Fonts opened and labels rendered are appended here while set.
    void setLog(std::vector<ArtEvent>* log) { log_ = log; }

private:
    using Key = std::tuple<std::string, std::string, int, int, int, int>;  // text, font, px, outline, wrap, align
    struct Entry {
        Label label;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(const std::string& name, int pixels);

    SDL_Renderer* renderer_;
    std::vector<std::string> roots_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> missingFonts_;
    std::map<Key, Entry> labels_;
    uint64_t frame_ = 0;
    std::vector<ArtEvent>* log_ = nullptr;
};

// The font file (below fonts/) for a font name of the scene files: "andika" and "andika-bold".
std::string fontFileFor(const std::string& name);

}  // namespace td
