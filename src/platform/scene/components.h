// The fixed set of typed parts an object may carry. These are plain data set by scene files and
// scripts; the systems (render, physics, anim, audio, ui) read and advance them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace td {

class Object;

enum class SortingLayer : uint8_t { Default = 0, Character = 1, UI = 2 };
const char* sortingLayerName(SortingLayer layer);          // "Default", "Character_Layer", "UI_Layer"
bool parseSortingLayer(const std::string& name, SortingLayer& out);

// A flat image in the world. `size` is in world units at scale 1; the pivot is a fraction of it.
struct Sprite {
    std::string image;  // asset path ("art/shared/star.svg"); empty draws nothing
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool enabled = true;  // the renderer switch
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    // A background: its edge rows and columns of pixels continue out to the screen's edges, so a
    // screen that shows more than the picture (a 4:3 tablet, a 21:9 phone) sees no bare margin.
    bool bleed = false;
};

// --- physics ----------------------------------------------------------------------------------
// A collider alone is a fixed shape for hit tests, triggers and things to land on; with a Body the
// object moves under Box2D (see physics/physics.h for what scripts call).
struct Collider {
    enum class Shape : uint8_t { Box, Polygon, Circle };
    Shape shape = Shape::Box;
    Vec2 size{1, 1};            // box
    Vec2 offset;                // box or circle centre / polygon origin, local units
    std::vector<Vec2> points;   // polygon, local units
    float radius = 0.5f;        // circle, local units; scaled by the larger of the lossy x and y scale
    bool enabled = true;
    bool isTrigger = false;     // overlaps are reported, nothing is pushed
    float friction = 0.4f;  // the physics material of the collider
    float bounciness = 0;   // 0 = no bounce, 1 = keeps all its speed
    // Physics layers by name ("" is "Default"). Two colliders meet only when each one's list holds
    // the other's layer; an empty list meets every layer. A scene may use up to 16 names.
    std::string layer;
    std::vector<std::string> collidesWith;
};

struct Body {
    enum class Type : uint8_t { Dynamic, Kinematic, Static };
    Type type = Type::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool simulated = true;
};

// Ties the object's body to the body of `connected` (an object with a body or a collider), or to
// the world when `connected` was never set. The joint is made on the first physics step both
// bodies exist and goes, for good, when the connected object goes. Anchors are local units of
// their own object. Angles are degrees and count from the pose the bodies had when the joint was
// made; the connected side is the frame it turns or slides in.
struct Joint {
    enum class Type : uint8_t {
        Revolute,   // a hinge at `anchor`
        Prismatic,  // a slide along `axis` through `anchor`
        Distance,   // `anchor` kept `length` away from `connectedAnchor`, rigidly or on a spring
    };
    Type type = Type::Revolute;
    ObjRef connected;
    Vec2 anchor;
    Vec2 connectedAnchor;       // distance: local units of `connected`, or a world point for the world
    Vec2 axis{1, 0};            // prismatic: the direction of travel, local units of this object
    bool collideConnected = false;

    // Revolute: the turn's range in degrees; prismatic: the travel's, in world units.
    bool limited = false;
    float lower = 0, upper = 0;
    // Revolute: degrees per second and the torque it may use; prismatic: units per second and force.
    bool motor = false;
    float motorSpeed = 0;
    float maxMotorForce = 0;
    // Springs, given as a frequency in Hz (0 = none) and a damping ratio (1 = no overshoot). A
    // distance joint with a spring stretches about `length`; a revolute one pulls back to `restAngle`.
    float frequency = 0;
    float dampingRatio = 0;
    float restAngle = 0;
    float length = -1;          // distance: < 0 takes the distance the anchors have when made
};

// --- animation --------------------------------------------------------------------------------
enum class AnimProperty : uint8_t { Position, Rotation, Scale, Sprite, Active, Color };
struct AnimKey {
    float time = 0;
    float v[4] = {0, 0, 0, 0};  // position/rotation/scale xyz, colour rgba, active (v[0] != 0)
    std::string sprite;         // Sprite tracks
};
struct AnimTrack {
    std::string path;  // child path below the animator's object; "" is the object itself
    AnimProperty property = AnimProperty::Position;
    bool step = false;  // hold each key until the next (sprite and active tracks always step)
    bool keepZ = false; // position keys gave only x and y: the object's z is left alone
    std::vector<AnimKey> keys;
};
struct AnimState {
    std::string name;
    float length = 0;
    bool loop = true;
    float speed = 1;
    std::string next;  // when not looping: state to chain to at the end ("" holds the last pose)
    std::vector<AnimTrack> tracks;
};
struct AnimController {
    std::string file;
    std::string defaultState;
    std::vector<AnimState> states;
    const AnimState* find(const std::string& name) const;
    mutable std::set<std::string> missingPaths;  // broken track paths already logged
};
struct Animator {
    std::shared_ptr<const AnimController> controller;
    bool enabled = true;
    std::string state;  // current state name ("" = none)
    float time = 0;     // seconds into the current state
    bool finished = false;
    void play(const std::string& stateName);  // restarts the state from its first key
    // runtime: the objects the current state's tracks drive, found once per state and owner
    ObjRef boundOwner;
    const AnimState* boundState = nullptr;
    std::vector<ObjRef> targets;
};

// --- particles --------------------------------------------------------------------------------
struct FloatRange {
    float min = 0, max = 0;
};
// `color` and `size` are what to draw this tick; fading and shrinking work from the start values.
struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
    Color color;
    int image = 0;
    Color startColor;
    float startSize = 1;
};
struct ParticleEffect {
    std::vector<std::string> images;  // one is picked per particle
    bool playOnStart = false;
    bool loop = false;
    float duration = 1;     // emission time of one cycle
    int burst = 20;         // particles emitted at once when played (and per cycle when looping)
    float rate = 0;         // extra particles per second while emitting
    int maxParticles = 200;
    FloatRange speed{2, 4}, lifetime{0.6f, 1.0f}, size{0.2f, 0.4f}, angle{0, 360}, spin{-180, 180};
    float gravity = 0;      // world units per second squared, downwards
    Vec2 spawnArea;         // spawn within a box of this size around the origin
    Color colorA, colorB;   // each particle takes a colour between these
    bool fadeOut = true;
    bool shrink = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 50;
    // runtime
    bool playing = false;
    bool burstPending = false;  // the burst of a play goes out on the next update
    bool autoStarted = false;   // playOnStart has been honoured
    float emitTime = 0, emitCarry = 0;
    std::vector<Particle> particles;
    bool isPlaying() const { return playing || !particles.empty(); }
};

// --- audio ------------------------------------------------------------------------------------
struct AudioSource {
    std::string clip;  // asset path of the source's own clip
    float volume = 1;
    bool loop = false;
    bool playOnStart = false;
    int channel = -1;  // the mixer channel of what this source plays, -1 = none
    bool started = false;  // playOnStart has been honoured
};

// --- ui ---------------------------------------------------------------------------------------
// UI objects live under a canvas and are laid out in a 1920x1080 reference space scaled to the
// screen height. Positions are reference pixels from the parent's centre (y up); a direct child of
// a canvas is placed from its anchor, a point of the canvas given as fractions (0.5, 0.5 = centre).
struct Canvas {
    enum class Mode : uint8_t { Overlay, Camera };  // Camera canvases sort among the sprites
    Mode mode = Mode::Overlay;
    SortingLayer layer = SortingLayer::UI;
    int order = 0;
    bool enabled = true;
};
struct UiRect {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{100, 100};
};
struct Image {
    enum class Fill : uint8_t { None, Horizontal, Vertical, Radial };
    std::string sprite;
    Color color;
    Fill fill = Fill::None;
    float fillAmount = 1;  // always kept in 0..1
    bool raycastTarget = true;  // blocks touches behind it
    bool enabled = true;
    void setFillAmount(float v) { fillAmount = clamp01(v); }
};
struct ClickAction {
    std::string script;  // class name of the script the action belongs to
    std::string method;  // the script's declared button method
    std::string target;  // object path of the script's object ("" = the button's object)
    std::string arg;     // optional argument, as text
    std::function<void()> call;  // bound when the scene loads or when code adds a listener
    // The object whose script `call` reaches, set for actions bound from a scene file. Copies of
    // the button rebind these; listeners added in code are left to the copy's own scripts.
    ObjRef targetObject;
};
struct Button {
    bool interactable = true;
    std::vector<ClickAction> onClick;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    bool pressed = false;  // runtime: the primary touch went down on it and is still held
    void addListener(std::string script, std::string method, std::function<void()> fn) {
        onClick.push_back({std::move(script), std::move(method), "", "", std::move(fn)});
    }
};
struct Text {
    enum class Align : uint8_t { Left, Center, Right };
    std::string text;
    std::string font = "andika";
    float size = 48;  // reference pixels
    Color color;
    Color outlineColor{0, 0, 0, 0};
    float outline = 0;  // outline width in reference pixels, 0 = none
    Align align = Align::Center;
    bool enabled = true;
};
// A straight stroke between two points, in world units (or reference pixels under a canvas).
struct Line {
    Vec3 start, end;
    Color startColor, endColor;
    float width = 0.1f;
    bool roundCaps = true;
    bool enabled = true;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

// The main camera. Its object's position is the view centre; `size` is half the view height.
struct Camera {
    float size = 5;
    Color background{0.53f, 0.81f, 0.92f, 1};
};

}  // namespace td
