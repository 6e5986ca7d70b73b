// Fruit catching, a classroom game. Things drop one a second from the tree along the top and fall;
// the child slides a basket along the bottom to catch them. Each fruit caught fills the bar by a
// tenth and each wrong thing that hits the basket empties it by a tenth; a full bar shows the next
// button, and the tree keeps dropping after that.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class MiniGame_9 : public DragDropScene {
public:
    TD_SCRIPT(MiniGame_9)
    void bind(Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;

    // The running game; the basket's handler reaches it through this. Null when none runs.
    static MiniGame_9* instance();

    // What the basket's handler tells the game: `other` touched the basket.
    void touchedBucket(Object& other);

    // --- set with the scene ------------------------------------------------------------------
    ObjRef bucketObject;               // sprite (the grab area), collider, kinematic body, child "Point"
    std::vector<ObjRef> arrayOfFruits;  // inactive templates: a body and a polygon collider each;
                                        // things to catch carry the tag "Character"
    ObjRef loadingBar;                 // a filled UI image
    AudioClip introLine;               // optional
    float killLineY = -6.5f;           // below the screen: a missed thing is gone once it falls past
    int keepCaught = 3;                // caught things riding in the basket; older ones sink away

    // --- state ---------------------------------------------------------------------------------
    bool isWin = false;

    static constexpr float kDropEvery = 1.0f;
    static constexpr float kDropY = 2.6f;
    static constexpr float kDropHalfWidth = 3.15f;
    static constexpr float kGravityScale = 0.5f;
    static constexpr float kBucketHalfRange = 3.02f;
    static constexpr float kStep = 0.1f;
    static constexpr const char* kCatchTag = "Character";

    // The things in the air and in the basket now.
    size_t fallingCount() const { return falling_.size(); }
    size_t caughtCount() const { return caught_.size(); }

protected:
    void onReleased(Object& bucket) override;

private:
    Routine dropping();
    void drop();
    void caught(Object& thing);
    void landed(Object& thing);
    void wrong(Object& thing);
    void addToBar(float amount);

    struct Falling {
        ObjRef thing;
        bool counted = false;  // a wrong thing that already hit the basket: it falls on through
    };
    std::vector<Falling> falling_;
    std::vector<ObjRef> caught_;
};

// On the basket: tells the game what touched it.
class MiniGame_9_bucket : public Script {
public:
    TD_SCRIPT(MiniGame_9_bucket)
    void onCollisionEnter(Object* other) override;
    void onTriggerEnter(Object* other) override;
};

}  // namespace td
