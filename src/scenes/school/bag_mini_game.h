// The school-bag game: a line from each school thing's shadow to the thing names it aloud, and a
// matched thing jumps into the bag the child chose in the bedroom.
#pragma once
#include "scenes/school/line_match_game.h"

namespace td {

class bag_mini_game : public LineMatchGame {
public:
    TD_SCRIPT(bag_mini_game)
    void bind(Fields& f) override;
    void start() override;

    std::vector<AudioClip> arrayOfItems_sounds;
    ObjRef bag;
    std::vector<SpriteAsset> bags_arr, bags_arr_front;
    AudioClip start_Sound, end_Sound;
    bool endSoundPlayed = false;

protected:
    void cheerUp() override {}  // the things are named aloud instead
    void onPickedUp(Object& source) override;
    void onMatch(Object& source, Object& destination, bool last) override;
    void eraseExtra(size_t index) override;

private:
    Routine quietStart();
    void landed(Object& thing);
};

}  // namespace td
