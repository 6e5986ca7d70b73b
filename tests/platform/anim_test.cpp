/*
 * Checks how an animator poses a tree of objects and how controller files are turned down. The
 * pose tests hang a controller loaded from a fixture file on the root of a small tree, play a
 * state or leave the default one, then step the animators and read the values left on the objects.
 * Some take one step to an exact time, others tick as a running game does, so that looping,
 * holding and chaining show. The file tests write broken text to a temporary folder and expect no
 * controller and an error that starts with the file's path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/scene/object.h"
#include "support/cases.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;

namespace td {
namespace {

std::string fixture(const std::string& name) { return testing::fixturePath("anim/" + name).string(); }

// The clock of fixtures/anim/clock.json: itself, a hand, a bell and a "zzz" bubble.
class Anim : public ::testing::Test {
public:
    // The root of the tree. The three pointers below lead to its children and are set in SetUp.
    Object clock{"clock"};
    Object* hand = nullptr;
    Object* bell = nullptr;
    Object* zzz = nullptr;
    // Capturing starts with the fixture, before SetUp, so a line logged while the controller loads
    // would also count in the tests that expect exactly one.
    testing::LogCapture logged;

    void SetUp() override {
        std::string error;
        auto controller = loadAnimController(fixture("clock.json"), error);
        ASSERT_TRUE(controller) << error;
        clock.animator = std::make_unique<Animator>();
        clock.animator->controller = controller;
        // A z that no two-number position key supplies, so a pose test can tell whether such keys
        // leave z alone.
        clock.localPosition.z = 5;
        hand = clock.createChild("hand");
        bell = clock.createChild("bell");
        // Only the bell gets a sprite, because the colour and image cases read theirs from it.
        bell->sprite = std::make_unique<Sprite>();
        zzz = clock.createChild("zzz");
    }

    // Ticks until `seconds` have passed. The 1e-4 margin absorbs the rounding in the summed `t`:
    // without it, a sum that ends just under `seconds` would give one tick too many.
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kTickSeconds) updateAnimators(clock, kTickSeconds);
    }
};

struct PoseCase : testing::NamedCase {
    const char* state;  // "" = the default one, not played
    // Seconds passed to a single update, not a number of ticks.
    float at;
    // Flattens whatever the case looks at into floats, flags as 1 or 0, so one comparison serves
    // positions, colours, images and active states.
    std::function<std::vector<float>(Anim&)> read;
    std::vector<float> expected;
};
class AnimPose : public Anim, public ::testing::WithParamInterface<PoseCase> {};
// Samples a state at an exact time by updating once with the whole `at`; ticking could miss a time
// such as 0.24 that lies close to a key.
TEST_P(AnimPose, TrackValueAtTime) {
    const PoseCase& c = GetParam();
    // Looks at the first character, so `state` may be empty but not null.
    if (*c.state) clock.animator->play(c.state);
    updateAnimators(clock, c.at);
    std::vector<float> got = c.read(*this);
    // Must stop the test on a mismatch, since the loop below indexes `expected` by the size of
    // `got`.
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-3f) << "component " << i;
}
std::vector<float> pos(const Object& o) { return {o.localPosition.x, o.localPosition.y, o.localPosition.z}; }
std::vector<float> rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
// The times are picked around the keys. At 0.125 the scale is 1.25 and 0.75, midway between 1 and
// the held 1.5 and 0.5. The colour's alpha at 0.25 is midway between 128/255 and 1, about 0.751.
// Stepped tracks are read at 0.24 and 0.26: a rotation that goes from 10 straight to -10 shows
// that nothing is blended between the keys.
INSTANTIATE_TEST_SUITE_P(
    Tracks, AnimPose,
    ::testing::Values(
        PoseCase{"default_state_rotates_hand", "", 0.5f, [](Anim& a) { return std::vector<float>{a.hand->localEuler.z}; }, {-90}},
        PoseCase{"position_linear_keeps_z", "Ring", 0.125f, [](Anim& a) { return pos(a.clock); }, {0.1f, 0.05f, 5}},
        PoseCase{"uniform_scale_key_to_xy_key", "Ring", 0.125f,
                 [](Anim& a) { return std::vector<float>{a.clock.localScale.x, a.clock.localScale.y}; }, {1.25f, 0.75f}},
        PoseCase{"after_last_key_holds_it", "Ring", 0.4f,
                 [](Anim& a) { return std::vector<float>{a.clock.localScale.x, a.clock.localScale.y}; }, {1.5f, 0.5f}},
        PoseCase{"color_hex_to_numbers", "Ring", 0.25f, [](Anim& a) { return rgba(a.bell->sprite->color); },
                 {0.5f, 0, 0.5f, (128 / 255.0f + 1) / 2}},
        PoseCase{"stepped_rotation_before", "Ring", 0.24f, [](Anim& a) { return std::vector<float>{a.bell->localEuler.z}; }, {10}},
        PoseCase{"stepped_rotation_after", "Ring", 0.26f, [](Anim& a) { return std::vector<float>{a.bell->localEuler.z}; }, {-10}},
        PoseCase{"sprite_steps", "Ring", 0.24f,
                 [](Anim& a) { return std::vector<float>{a.bell->sprite->image == "art/bell_a.svg" ? 1.0f : 0.0f}; }, {1}},
        PoseCase{"sprite_next_key", "Ring", 0.26f,
                 [](Anim& a) { return std::vector<float>{a.bell->sprite->image == "art/bell_b.svg" ? 1.0f : 0.0f}; }, {1}},
        PoseCase{"active_off", "Ring", 0.1f, [](Anim& a) { return std::vector<float>{a.zzz->activeSelf() ? 1.0f : 0.0f}; }, {0}}),
    testing::CaseName{});

struct FlowCase {
    const char* play;
    float seconds;
    const char* state;
    bool finished;
    // The animator's own time within the state it ends in, not the time since play.
    float time;
    float handTurn, handY;  // the pose of what plays at the end
    friend void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.play; }  // each plays another state
};
class AnimFlow : public Anim, public ::testing::WithParamInterface<FlowCase> {};
// Three ways a state can go on past its end. Idle wraps, so 2.5 s leaves 0.5 on its clock. Fall
// stops at 1.0 and is marked finished with its last pose kept. Ring hands over to Idle and the
// time left goes along: after 0.75 s Idle is at 0.25, with the hand at -45, half of the -90 it has
// at 0.5.
TEST_P(AnimFlow, LoopHoldOrChain) {
    const FlowCase& c = GetParam();
    clock.animator->play(c.play);
    run(c.seconds);
    EXPECT_EQ(clock.animator->state, c.state);
    EXPECT_EQ(clock.animator->finished, c.finished);
    EXPECT_NEAR(clock.animator->time, c.time, 1e-3f);
    EXPECT_NEAR(hand->localEuler.z, c.handTurn, 0.1f);
    EXPECT_NEAR(hand->localPosition.y, c.handY, 1e-3f);
}
INSTANTIATE_TEST_SUITE_P(Cases, AnimFlow,
                         ::testing::Values(FlowCase{"Idle", 2.5f, "Idle", false, 0.5f, -90, 0},   // loops
                                           FlowCase{"Fall", 1.5f, "Fall", true, 1.0f, 0, -2},     // holds
                                           FlowCase{"Ring", 0.75f, "Idle", false, 0.25f, -45, 0}  // chains on
                                           ),
                         testing::CaseName{});

// An unknown name is logged and changes nothing, while the name of the running state starts it
// over.
TEST_F(Anim, PlayRestartsAndRefusesUnknownNames) {
    clock.animator->play("Ring");
    run(0.3f);
    clock.animator->play("Dance");
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_NE(logged.lines[0].find("Dance"), std::string::npos);
    EXPECT_EQ(clock.animator->state, "Ring");
    // The clock still shows about 0.3 s, so the refused call did not restart Ring either.
    EXPECT_GT(clock.animator->time, 0.25f);
    clock.animator->play("Ring");
    // Exactly zero, as no update runs after the call.
    EXPECT_EQ(clock.animator->time, 0);
}

// The default state is entered by the first update that finds the animator enabled. Had the half
// second spent disabled counted, the clock would be at 1.0 in the end and the hand not at -90.
TEST_F(Anim, DisabledAnimatorWaitsThenStartsInItsDefaultState) {
    clock.animator->enabled = false;
    run(0.5f);
    EXPECT_EQ(hand->localEuler.z, 0);
    EXPECT_EQ(clock.animator->state, "");
    clock.animator->enabled = true;
    run(0.5f);
    EXPECT_EQ(clock.animator->state, "Idle");
    EXPECT_NEAR(hand->localEuler.z, -90, 0.1f);
}

TEST_F(Anim, MissingPathIsLoggedOnceAndOtherTracksStillRun) {
    // Done before the first update, so the bell's tracks never find their object. The test does
    // not use `bell` after this.
    clock.detach(bell);
    clock.animator->play("Ring");
    run(0.3f);
    EXPECT_EQ(logged.lines.size(), 1u);  // one line for "bell", however many ticks and tracks
    EXPECT_NE(logged.lines[0].find("\"bell\""), std::string::npos);
    // The scale track targets the clock itself and runs on to its last key although the bell's
    // tracks have no object.
    EXPECT_NEAR(clock.localScale.x, 1.5f, 1e-4f);
    EXPECT_FALSE(zzz->activeSelf());
}

struct FileCase : testing::NamedCase {
    const char* text;  // nullptr = no file at all
    // A part of the error that must appear somewhere after the path.
    const char* message;
};
class AnimFile : public ::testing::TestWithParam<FileCase> {};
// A failed load returns null and fills `error`, which must begin with the full path and a colon so
// that a reader knows which file to open.
TEST_P(AnimFile, ErrorsNameTheFileAndTheKey) {
    const FileCase& c = GetParam();
    testing::TempDir dir("anim");
    fs::create_directories(dir.path());
    fs::path file = dir / (std::string(c.name) + ".json");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    if (c.text) std::ofstream(file) << c.text;
    std::string error;
    EXPECT_EQ(loadAnimController(file.string(), error), nullptr);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // "starts with" check.
    EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
}
// Joins string literals at compile time, so `body` has to be a literal and not a variable.
#define STATE(body) "{\"states\": [" body "]}"
// Places are counted from zero: the second state called A is reported as states[1]. The misspelt
// "lenght" is the unknown key under test and must stay misspelt.
INSTANTIATE_TEST_SUITE_P(
    Broken, AnimFile,
    ::testing::Values(
        FileCase{"missing", nullptr, "cannot be read"},
        FileCase{"not_json", "{\"states\": [", "line 1"},
        FileCase{"no_states", "{\"default\": \"Idle\"}", "missing \"states\""},
        FileCase{"unknown_key", STATE("{\"name\": \"Idle\", \"lenght\": 1}"), "states[0]: unknown key \"lenght\""},
        FileCase{"no_name", STATE("{\"length\": 1}"), "states[0]: missing \"name\""},
        FileCase{"twice", STATE("{\"name\": \"A\"}, {\"name\": \"A\"}"), "states[1].name: \"A\" is used twice"},
        FileCase{"bad_property",
                 STATE("{\"name\": \"A\", \"tracks\": [{\"property\": \"spin\", \"keys\": [[0, 1]]}]}"),
                 "states[0].tracks[0].property"},
        FileCase{"bad_key_shape",
                 STATE("{\"name\": \"A\", \"tracks\": [{\"property\": \"rotation\", \"keys\": [[0, 1, 2]]}]}"),
                 "states[0].tracks[0].keys[0]: expected [time, z]"},
        FileCase{"out_of_order",
                 STATE("{\"name\": \"A\", \"tracks\": [{\"property\": \"rotation\", \"keys\": [[1, 0], [0.5, 1]]}]}"),
                 "keys[1]: keys must go in time order"},
        FileCase{"mixed_z",
                 STATE("{\"name\": \"A\", \"tracks\": [{\"property\": \"position\", \"keys\": [[0, 0, 0], [1, 0, 0, 1]]}]}"),
                 "keys[1]: mixes keys with and without z"},
        FileCase{"bad_colour",
                 STATE("{\"name\": \"A\", \"tracks\": [{\"property\": \"color\", \"keys\": [[0, \"#12\"]]}]}"),
                 "\"#12\" is not a colour"},
        FileCase{"wrong_type", STATE("{\"name\": \"A\", \"loop\": 1}"), "states[0].loop: expected true or false"},
        FileCase{"unknown_next", STATE("{\"name\": \"A\", \"loop\": false, \"next\": \"B\"}"),
                 "states[0].next: no state is named \"B\""},
        FileCase{"unknown_default", "{\"default\": \"B\", \"states\": [{\"name\": \"A\"}]}", "default: no state is named \"B\""}),
    testing::CaseName{});
#undef STATE

}  // namespace
}  // namespace td
