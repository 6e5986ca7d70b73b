#include "services/background_music.h"

#include <cctype>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace td {

void BackgroundMusic::keepFrom(Scene& menu) {
    if (Object* old = BgMusic.get(); old && old->parent()) {
        if (old->audio) engine().audio.stop(*old->audio);
        old->parent()->detach(old);  // destroyed here, at once, not at the end of the tick
    }
    BgMusic.reset();
    Object* music = menu.find("BgMusic");
    if (!music) {
        log::error(menu.file + ": the menu has no \"BgMusic\" object");
        return;
    }
    BgMusic = music->ref();
    engine().scenes.keep(music);
}

namespace {
constexpr const char* kMenuTheme = "audio/music/BgMusic.ogg";
constexpr const char* kHomeTheme = "audio/music/theme_home.ogg";
constexpr const char* kSchoolTheme = "audio/music/theme_school.ogg";
constexpr const char* kPlaygroundTheme = "audio/music/theme_playground.ogg";
}  // namespace

// By the first number of the scene's name, which is the part of the day in the scene table:
// 1 and 2 the shell, 3 and 4 the morning and breakfast at home, 6 to 8 the school, 9 the
// playground, 10 the way home and the end. The bus (5) keeps what played before it.
std::string BackgroundMusic::themeFor(const std::string& sceneName) {
    if (sceneName == "DressUp" || sceneName == "school_bag mini game") return kHomeTheme;
    size_t digits = 0;
    while (digits < sceneName.size() && std::isdigit(static_cast<unsigned char>(sceneName[digits]))) ++digits;
    if (digits == 0 || digits >= sceneName.size() || sceneName[digits] != '.') return "";
    switch (std::stoi(sceneName.substr(0, digits))) {
        case 1: case 2: return kMenuTheme;
        case 3: case 4: case 10: return kHomeTheme;
        case 6: case 7: case 8: return kSchoolTheme;
        case 9: return kPlaygroundTheme;
        default: return "";
    }
}

void BackgroundMusic::followScene(const Scene& scene) {
    if (scene.find("BgMusic")) return;
    Object* music = BgMusic.get();
    const std::string theme = themeFor(scene.name);
    if (!music || !music->audio || theme.empty() || music->audio->clip == theme) return;
    music->audio->clip = theme;
    engine().audio.play(*music, *music->audio, theme, true);
}

void BackgroundMusic::setVolume(float volume) {
    Object* music = BgMusic.get();
    if (music && music->audio) engine().audio.setVolume(*music->audio, volume);
}

void KeepBackgroundMusic::awake() {
    if (Scene* s = scene()) BackgroundMusic::keepFrom(*s);
}

}  // namespace td
