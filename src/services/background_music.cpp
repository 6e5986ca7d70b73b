/*
 * Hands the kept music over from one scene's object to the next: the old one is destroyed first,
 * then the new one is found, remembered in BgMusic and kept. setVolume works through that same
 * reference.
 */
#include "services/background_music.h"

#include "platform/core/log.h"
#include "platform/engine.h"

namespace td {

void BackgroundMusic::keepFrom(Scene& menu) {
    if (Object* old = BgMusic.get(); old && old->parent()) {
        // Stopped before the detach, while the object and its audio still exist.
        if (old->audio) engine().audio.stop(*old->audio);
        old->parent()->detach(old);  // destroyed here, at once, not at the end of the tick
    }
    // Cleared before the search, so a scene without music leaves an empty reference behind.
    BgMusic.reset();
    Object* music = menu.find("BgMusic");
    if (!music) {
        log::error(menu.file + ": the menu has no \"BgMusic\" object");
        return;
    }
    BgMusic = music->ref();
    engine().scenes.keep(music);
}

void BackgroundMusic::setVolume(float volume) {
    Object* music = BgMusic.get();
    if (music && music->audio) engine().audio.setVolume(*music->audio, volume);
}

void KeepBackgroundMusic::awake() {
    if (Scene* s = scene()) BackgroundMusic::keepFrom(*s);
}

}  // namespace td
