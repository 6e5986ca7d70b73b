// Scene files: parts and fields as written, prefab overrides, strict errors, and object copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/scene/files/scene_loader.h"
#include "platform/scene/scene.h"
#include "platform/scene/script.h"
#include "support/cases.h"
#include "support/files.h"

namespace td {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// For messages that are only partly pinned, such as those with a column number or the JSON
// parser's own wording in them.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One field of every kind, all required but `extra`.
struct Probe : Script {
    TD_SCRIPT(Probe)
    int count = 0;
    // The 42 is there to survive: a field left out of the file must keep its initial value, and a
    // zero could not be told from a reset.
    float speed = 0, extra = 42;
    bool flag = false;
    std::string label;
    Vec3 offset;
    Color tint;
    ObjRef target, self, eye;
    AudioClip clip;
    SpriteAsset icon;
    std::vector<int> numbers;
    std::vector<float> weights;
    std::vector<std::string> words;
    std::vector<Vec3> points;
    std::vector<Color> colours;
    std::vector<ObjRef> items;
    std::vector<AudioClip> clips;
    std::vector<SpriteAsset> icons;
    std::vector<std::string> hits;
    // Ties names in the scene file to this instance's members. A modifier such as optional()
    // applies to the field named just before it, so `extra` stands on its own line to keep the
    // others required. The method's lambda captures this, so a click records its argument on the
    // very script it was bound for.
    void bind(Fields& f) override {
        f.field("count", count).field("speed", speed).field("flag", flag).field("label", label);
        f.field("offset", offset).field("tint", tint).field("target", target).field("self", self).field("eye", eye);
        f.field("clip", clip).field("icon", icon).field("numbers", numbers).field("weights", weights);
        f.field("words", words).field("points", points).field("colours", colours).field("items", items).field("clips", clips).field("icons", icons);
        f.field("extra", extra).optional();
        f.methodWithArg("Hit", [this](const std::string& arg) { hits.push_back(arg); });
    }
};

// A small script for prefabs, copies and broken files.
struct Needy : Script {
    TD_SCRIPT(Needy)
    int count = 0;
    ObjRef target;
    std::vector<ObjRef> others;
    std::vector<std::string> pings;
    // Set only by start(), so it tells a script that was really started from one that was merely
    // loaded or copied.
    bool startedOnce = false;
    std::string mode = "soft";
    HintPath hint;
    int seen = 0;
    void bind(Fields& f) override {
        // count is the one required field, so a file that uses Needy without it earns a "missing
        // field" error. That is why the broken files below set it even when they are about
        // something else.
        f.field("count", count).field("target", target).optional().field("others", others).optional();
        // mode accepts only the two listed words. seen is declared as state: the file may not set
        // it, and trying to is an error of its own.
        f.field("mode", mode).optional().oneOf({"soft", "hard"}).field("hint", hint).optional().field("seen", seen).state();
        f.methodWithArg("Ping", [this](const std::string& arg) { pings.push_back(arg); });
    }
    void start() override { startedOnce = true; }
};

// A second script class, so that one object can carry two and the loader has to give each its own
// fields.
struct Tally : Script {
    TD_SCRIPT(Tally)
    int n = 0;
    void bind(Fields& f) override { f.field("n", n).optional(); }
};

fs::path fixtureDir() { return testing::fixturePath("scenefiles"); }

// Runs the listeners in order without any pointer input, skipping entries that have no call. The
// object must have a button.
void click(Object& o) {
    for (auto& a : o.button->onClick)
        if (a.call) a.call();
}

// Loads scenes from the fixture folder with a fresh engine and loader for each test. The tests
// take scenes through load(), which expects no errors, or call the loader themselves when errors
// are the point.
class SceneFile : public ::testing::Test {
protected:
    // Files name scripts by text, so the classes have to be registered before the first load. The
    // derived suites inherit this function, so the same names are registered again when the suites
    // share a process.
    static void SetUpTestSuite() {
        registerScript<Probe>("Probe");
        registerScript<Needy>("Needy");
        registerScript<Tally>("Tally");
    }
    void SetUp() override { useAssets(fixtureDir().string()); }
    // The root is set before the loader reads its index, and a new loader is made so that nothing
    // from an earlier root is carried over. A failed ASSERT leaves only this function, but gtest
    // then skips the test body, because the failure happened during SetUp.
    void useAssets(const std::string& root) {
        engine.assets.setRoot(root);
        loader = std::make_unique<SceneLoader>(engine.assets);
        std::string error;
        ASSERT_TRUE(loader->loadIndex(error)) << error;
    }
    // Clears old messages, loads, and expects a load without errors. It uses EXPECT because
    // gtest's fatal assertions need a function that returns void, so callers still have to check
    // the scene for null before using it.
    std::unique_ptr<Scene> load(const std::string& name) {
        errors.clear();
        auto scene = loader->load(name, errors);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        return scene;
    }

    Engine engine;
    // Built on engine.assets and declared after the engine, so it is destroyed first.
    std::unique_ptr<SceneLoader> loader;
    std::vector<std::string> errors;
};

TEST_F(SceneFile, FullSceneHasItsPartsAsWritten) {
    auto scene = load("Full");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->file, "scenes/full.json");

    Object* cam = scene->mainCamera();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->name, "Main Camera");
    EXPECT_EQ(cam->localPosition, Vec3(1, 2, -10));
    EXPECT_EQ(cam->camera->size, 6);

    Object* hero = scene->find("Hero");
    ASSERT_TRUE(hero && hero->sprite && hero->collider && hero->body && hero->particles && hero->audio && hero->line);
    EXPECT_EQ(hero->tag, "Player");
    EXPECT_EQ(hero->localPosition, Vec3(1, 2, 3));
    EXPECT_EQ(hero->localEuler, Vec3(0, 0, 30));
    EXPECT_EQ(hero->localScale, Vec3(2, 3, 1));
    EXPECT_EQ(hero->sprite->image, "art/dot.svg");
    EXPECT_EQ(hero->sprite->pivot, Vec2(0.5f, 0));
    // An alpha byte of 128 becomes 128/255, about 0.502 and not 0.5, hence the comparison with a
    // float tolerance.
    EXPECT_FLOAT_EQ(hero->sprite->color.a, 128 / 255.0f);
    EXPECT_TRUE(hero->sprite->flipX);
    EXPECT_EQ(hero->sprite->layer, SortingLayer::Character);
    EXPECT_EQ(hero->sprite->order, 7);
    EXPECT_EQ(hero->collider->shape, Collider::Shape::Polygon);
    EXPECT_EQ(hero->collider->points.size(), 3u);
    EXPECT_TRUE(hero->collider->isTrigger);
    EXPECT_EQ(hero->body->type, Body::Type::Kinematic);
    EXPECT_EQ(hero->particles->speed.max, 2);
    EXPECT_EQ(hero->particles->lifetime.min, 0.5f);
    EXPECT_EQ(hero->particles->lifetime.max, 0.5f);
    EXPECT_EQ(hero->audio->volume, 0.5f);
    EXPECT_EQ(hero->line->layer, SortingLayer::UI);
    // find() reaches inactive objects too; otherwise this would dereference null.
    EXPECT_FALSE(scene->find("Hero/Hat")->activeSelf());

    Object* wall = scene->find("Wall");
    EXPECT_EQ(wall->localEuler, Vec3(0, 180, 10));
    EXPECT_EQ(wall->localScale, Vec3(2, 2, 2));
    EXPECT_EQ(wall->collider->shape, Collider::Shape::Box);
    EXPECT_EQ(wall->collider->offset, Vec2(0, -1));

    Object* bar = scene->find("Canvas/Bar");
    EXPECT_EQ(scene->find("Canvas")->canvas->mode, Canvas::Mode::Camera);
    EXPECT_EQ(bar->ui->anchor, Vec2(0, 1));
    EXPECT_EQ(bar->image->fill, Image::Fill::Radial);
    EXPECT_EQ(bar->image->fillAmount, 1);  // kept in 0..1
    EXPECT_FALSE(bar->image->raycastTarget);
    EXPECT_EQ(scene->find("Canvas/Label")->text->align, Text::Align::Left);
}

TEST_F(SceneFile, ScriptFieldsOfEveryKindAreBound) {
    auto scene = load("Full");
    ASSERT_TRUE(scene);
    Object* brain = scene->find("Brain");
    auto* p = brain->script<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->count, 4);
    EXPECT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "brainy");
    EXPECT_EQ(p->offset, Vec3(1, 2, 0));
    EXPECT_EQ(p->tint, Color(0, 0, 0, 0));
    // Object references are compared by pointer with what find() returns, so they must lead to the
    // objects of this very scene and not to equal-looking ones.
    EXPECT_EQ(p->target.get(), scene->find("Hero/Hat"));
    EXPECT_EQ(p->self.get(), brain);
    EXPECT_EQ(p->eye.get(), scene->find("Brain/Eye"));
    EXPECT_EQ(p->clip.path, "audio/ding.ogg");
    EXPECT_EQ(p->icon.path, "art/dot.svg");
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->weights, (std::vector<float>{0.5f}));
    EXPECT_EQ(p->words, (Strings{"a", "b"}));
    EXPECT_EQ(p->points, (std::vector<Vec3>{{1, 1, 0}, {2, 2, 2}}));
    ASSERT_EQ(p->colours.size(), 2u);
    EXPECT_FLOAT_EQ(p->colours[0].r, 1.0f);
    EXPECT_FLOAT_EQ(p->colours[1].a, 0.5f);
    ASSERT_EQ(p->items.size(), 3u);
    EXPECT_EQ(p->items[0].get(), scene->find("Hero"));
    EXPECT_EQ(p->items[1].get(), scene->find("Wall"));
    // An empty reference keeps its place in the list, so the entries around it do not change their
    // index.
    EXPECT_TRUE(p->items[2].empty());
    EXPECT_EQ(p->clips.size(), 1u);
    EXPECT_EQ(p->icons, (std::vector<SpriteAsset>{{"art/dot.svg"}, {""}}));
    EXPECT_EQ(p->extra, 42);  // optional and left out
}

TEST_F(SceneFile, ClickCallsTheDeclaredMethodWithItsArgument) {
    auto scene = load("Full");
    ASSERT_TRUE(scene);
    Object* go = scene->find("Canvas/Go");
    ASSERT_EQ(go->button->onClick.size(), 2u);
    // Clicked twice to show that a bound call can run again: each of the two listeners leaves two
    // entries, one per click, on its own script.
    click(*go);
    click(*go);
    EXPECT_EQ(scene->find("Brain")->script<Probe>()->hits, (Strings{"7", "7"}));
    // no target: the button's own object
    EXPECT_EQ(go->script<Needy>()->pings, (Strings{"", ""}));
    EXPECT_EQ(go->script<Needy>()->target.get(), go);
}

TEST_F(SceneFile, PrefabInstancesOverrideDeeply) {
    auto scene = load("Prefabs");
    ASSERT_TRUE(scene);
    Object* plain = scene->find("Badge");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->sprite->order, 1);
    EXPECT_EQ(plain->script<Needy>()->target.get(), scene->find("Badge/Label"));

    Object* gold = scene->find("Gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->sprite->order, 5);
    EXPECT_EQ(gold->sprite->image, "art/dot.svg");  // the prefab's, untouched
    EXPECT_EQ(gold->sprite->color, Color(1, 0, 0, 1));
    std::vector<std::string> kids;
    for (auto& c : gold->children()) kids.push_back(c->name);
    // Compares names and order together, so a child that is doubled, lost or moved by the merge
    // fails here.
    EXPECT_EQ(kids, (Strings{"Label", "Shadow", "Extra"}));
    EXPECT_EQ(gold->find("Label")->text->text, "B");
    EXPECT_EQ(gold->find("Label")->text->size, 40);
    // Overriding fields of Needy must land on the script already there; a second Needy would make
    // this three.
    ASSERT_EQ(gold->scripts().size(), 2u);
    EXPECT_EQ(gold->script<Needy>()->count, 3);
    EXPECT_EQ(gold->script<Needy>()->target.get(), gold->find("Label"));  // relative to the copy
    EXPECT_EQ(gold->script<Tally>()->n, 9);

    // A prefab inside a prefab takes its name from its own prefab, and the instance reaches it.
    Object* badge = scene->find("Medal/Badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->localPosition, Vec3(0, -1, 0));
    EXPECT_EQ(badge->sprite->order, 2);
    EXPECT_TRUE(badge->find("Shadow"));
    EXPECT_EQ(badge->script<Needy>()->target.get(), badge->find("Label"));
}

// A folder with one scene written by the test; art, audio and prefabs come from the fixture.
class BrokenSceneFile : public SceneFile {
protected:
    // Replaces the base SetUp without calling it, so the asset root is set just once, to the
    // temporary folder. The index has to be on disk before useAssets(), which reads it. Each
    // ofstream is a temporary that closes at the end of its statement, so the text is fully
    // written by then.
    void SetUp() override {
        fs::create_directories(dir_ / "scenes");
        // These are links into the real fixture folder, so anything written through them would
        // change the fixture. A test that needs its own prefabs must remove the link first.
        for (const char* sub : {"art", "audio", "prefabs"}) fs::create_directory_symlink(fixtureDir() / sub, dir_ / sub);
        std::ofstream(dir_ / "scenes" / "index.json") << R"({"scenes": {"Case": "case.json"}})";
        useAssets(dir_.string());
    }
    // Overwrites case.json, loads it and returns the messages. The load must yield no scene at
    // all, since a file with errors is never half accepted here. A test may call this several
    // times, as each call truncates the file and clears the earlier errors.
    std::vector<std::string> errorsOf(const std::string& text) {
        std::ofstream(dir_ / "scenes" / "case.json") << text;
        errors.clear();
        EXPECT_FALSE(loader->load("Case", errors));
        return errors;
    }
    testing::TempDir dir_{"scenefile"};
};

// One broken scene and the whole message it must give: file, object path, key, then what is wrong.
struct BrokenCase : testing::NamedCase {
    const char* json;
    const char* error;
};
// Takes only the parameter interface, because SceneFile already derives from testing::Test and
// TestWithParam would bring that base in a second time.
class BrokenInput : public BrokenSceneFile, public ::testing::WithParamInterface<BrokenCase> {};

// Compares the full list with a single message, so a follow-on error from the same mistake fails
// as well. An unknown script class, for example, must not also complain about the fields given to
// it.
TEST_P(BrokenInput, NamesFileObjectAndKey) {
    EXPECT_EQ(errorsOf(GetParam().json), Strings{GetParam().error});
}

// Each file holds exactly one mistake. Nested objects are named by path (A/B), list entries by
// index (others[1]), and an override that does not fit is blamed on the scene file, not on the
// prefab. The numbers sit at different limits: 1e39 is past a float but fine as a double, 1e400 is
// past a double and already fails in the JSON parser, 99999999999 is past a 32-bit int, and
// 18446744073709551615 is the largest unsigned 64-bit value, which a careless conversion would
// turn into -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenInput,
    ::testing::Values(
        BrokenCase{"unknown_top_key", R"({"objectz": []})", "scenes/case.json: objectz: unknown key"},
        BrokenCase{"unknown_object_key", R"({"objects": [{"name": "A", "colour": 1}]})", "scenes/case.json: A: colour: unknown key"},
        BrokenCase{"unknown_part_key", R"({"objects": [{"name": "A", "sprite": {"imgae": "x"}}]})",
                   "scenes/case.json: A: sprite.imgae: unknown key"},
        BrokenCase{"unknown_camera_key", R"({"camera": {"zoom": 2}})", "scenes/case.json: camera.zoom: unknown key"},
        BrokenCase{"unknown_field", R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": 1, "cuont": 2}}]}]})",
                   "scenes/case.json: A: scripts[Needy].cuont: unknown key"},
        BrokenCase{"wrong_type", R"({"objects": [{"name": "A", "position": "up"}]})",
                   "scenes/case.json: A: position: wrong type, expected [x, y] or [x, y, z]"},
        BrokenCase{"wrong_field_type", R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": 1.5}}]}]})",
                   "scenes/case.json: A: scripts[Needy].count: wrong type, expected a whole number"},
        BrokenCase{"bad_colour", R"({"objects": [{"name": "A", "sprite": {"color": "#12"}}]})",
                   "scenes/case.json: A: sprite.color: wrong type, expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])"},
        BrokenCase{"missing_field", R"({"objects": [{"name": "A", "children": [{"name": "B", "scripts": [{"class": "Needy"}]}]}]})",
                   "scenes/case.json: A/B: scripts[Needy].count: missing field"},
        BrokenCase{"broken_path", R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": 1, "target": "A/Nope"}}]}]})",
                   "scenes/case.json: A: scripts[Needy].target: object path \"A/Nope\" not found"},
        BrokenCase{"broken_path_in_list",
                   R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": 1, "others": [".", "./x"]}}]}]})",
                   "scenes/case.json: A: scripts[Needy].others[1]: object path \"./x\" not found"},
        BrokenCase{"missing_asset", R"({"objects": [{"name": "A", "sprite": {"image": "art/none.svg"}}]})",
                   "scenes/case.json: A: sprite.image: missing asset \"art/none.svg\""},
        BrokenCase{"missing_clip", R"({"objects": [{"name": "A", "audio": {"clip": "audio/none.ogg"}}]})",
                   "scenes/case.json: A: audio.clip: missing asset \"audio/none.ogg\""},
        BrokenCase{"missing_controller", R"({"objects": [{"name": "A", "animator": {"controller": "anim/none.json"}}]})",
                   "scenes/case.json: A: animator.controller: missing asset \"anim/none.json\""},
        BrokenCase{"unknown_class", R"({"objects": [{"name": "A", "scripts": [{"class": "Ghost", "fields": {"x": 1}}]}]})",
                   "scenes/case.json: A: scripts[Ghost]: unknown script class \"Ghost\""},
        BrokenCase{"unknown_method",
                   R"({"objects": [{"name": "A", "button": {"onClick": [{"script": "Needy", "method": "Pong"}]}, "scripts": [{"class": "Needy", "fields": {"count": 1}}]}]})",
                   "scenes/case.json: A: button.onClick[0].method: unknown method \"Pong\" of Needy"},
        BrokenCase{"click_script_not_on_target",
                   R"({"objects": [{"name": "A", "button": {"onClick": [{"script": "Needy", "method": "Ping", "target": "B"}]}}, {"name": "B"}]})",
                   "scenes/case.json: A: button.onClick[0].script: no Needy script on \"B\""},
        BrokenCase{"unknown_prefab", R"({"objects": [{"prefab": "ghost", "name": "A"}]})",
                   "scenes/case.json: A: prefab: unknown prefab \"ghost\""},
        BrokenCase{"unknown_layer", R"({"objects": [{"name": "A", "sprite": {"layer": "Top"}}]})",
                   "scenes/case.json: A: sprite.layer: unknown sorting layer \"Top\""},
        BrokenCase{"unknown_enum", R"({"objects": [{"name": "A", "collider": {"shape": "oval"}}]})",
                   "scenes/case.json: A: collider.shape: unknown value \"oval\" (expected one of box, polygon, circle)"},
        BrokenCase{"word_not_allowed", R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": 1, "mode": "firm"}}]}]})",
                   "scenes/case.json: A: scripts[Needy].mode: \"firm\" is not one of \"soft\", \"hard\""},
        BrokenCase{"hint_without_to", R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": 1, "hint": {"from": [1, 2]}}}]}]})",
                   "scenes/case.json: A: scripts[Needy].hint: a hint needs \"from\" and \"to\""},
        BrokenCase{"state_set_by_file", R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": 1, "seen": 2}}]}]})",
                   "scenes/case.json: A: scripts[Needy].seen: is kept by the game, not set by the scene file"},
        BrokenCase{"unknown_base", R"({"base": "nowhere", "objects": []})",
                   "scenes/case.json: base: cannot read scene base \"nowhere\": cannot read the file"},
        BrokenCase{"override_breaks_prefab", R"({"objects": [{"prefab": "badge", "children": [{"name": "Label", "txt": {}}]}]})",
                   "scenes/case.json: Badge/Label: txt: unknown key"},
        // Numbers the physics library or the renderer would choke on.
        BrokenCase{"too_big_for_a_float", R"({"objects": [{"name": "A", "position": [1e39, 0]}]})",
                   "scenes/case.json: A: position: out of range, expected numbers from -1e9 to 1e9"},
        BrokenCase{"infinite", R"({"objects": [{"name": "A", "body": {"gravityScale": 1e400}}]})",
                   "scenes/case.json: bad JSON (number overflow parsing '1e400')"},
        BrokenCase{"past_a_float", R"({"objects": [{"name": "A", "body": {"gravityScale": 1e300}}]})",
                   "scenes/case.json: A: body.gravityScale: out of range, expected a number from -1e9 to 1e9"},
        BrokenCase{"huge_rotation", R"({"objects": [{"name": "A", "rotation": -3e12}]})",
                   "scenes/case.json: A: rotation: out of range, expected a number from -1e9 to 1e9"},
        BrokenCase{"past_an_int", R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": 99999999999}}]}]})",
                   "scenes/case.json: A: scripts[Needy].count: wrong type, expected a whole number that fits an int"},
        BrokenCase{"past_64_bits", R"({"objects": [{"name": "A", "sprite": {"order": 18446744073709551615}}]})",
                   "scenes/case.json: A: sprite.order: wrong type, expected a whole number that fits an int"},
        BrokenCase{"two_billion_particles", R"({"objects": [{"name": "A", "particles": {"maxParticles": 2000000000}}]})",
                   "scenes/case.json: A: particles.maxParticles: must be from 0 to 10000"},
        BrokenCase{"no_camera_size", R"({"camera": {"size": 0}})", "scenes/case.json: camera.size: must be above 0"}),
    testing::CaseName{});

// Files built to exhaust the stack, the memory or the time are refused with a message, quickly.
TEST_F(BrokenSceneFile, DeepWideAndLongFilesAreRefusedWithAMessage) {
    std::string deepChildren = R"({"objects": [)";
    for (int i = 0; i < 20000; ++i) deepChildren += R"({"name": "N", "children": [)";
    for (int i = 0; i < 20000; ++i) deepChildren += "]}";
    deepChildren += "]}";
    auto errs = errorsOf(deepChildren);
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_TRUE(contains(errs[0], "scenes/case.json: line 1, column ")) << errs[0];
    EXPECT_TRUE(contains(errs[0], "nested more than 200 levels deep")) << errs[0];

    // The same limit, but inside a script field's value: a million nested arrays where a whole
    // number belongs. The depth error must come alone, without a wrong-type error for count.
    const std::string deepValue = R"({"objects": [{"name": "A", "scripts": [{"class": "Needy", "fields": {"count": )" +
                                  std::string(1000000, '[') + std::string(1000000, ']') + "}}]}]}";
    errs = errorsOf(deepValue);
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_TRUE(contains(errs[0], "nested more than 200 levels deep")) << errs[0];

    std::string wide = R"({"objects": [{"name": "Many", "children": [)";
    // Wide instead of deep: 25000 siblings only a few levels down pass the depth limit and have to
    // be stopped by the object count. The comma is left out before the first one to keep the JSON
    // valid.
    for (int i = 0; i < 25000; ++i) wide += std::string(i ? "," : "") + R"({"name": "C"})";
    wide += "]}]}";
    errs = errorsOf(wide);
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_TRUE(contains(errs[0], "more than 20000 objects")) << errs[0];

    // One string of 100000 letters, far past the 2000 allowed. The message is compared whole, so
    // the text itself must not be echoed in it.
    errs = errorsOf(R"({"objects": [{"name": "A", "text": {"text": ")" + std::string(100000, 'a') + R"("}}]})");
    EXPECT_EQ(errs, Strings{"scenes/case.json: A: text.text: longer than 2000 characters"});
}

// A prefab of two copies of one of two copies of ... 22 levels down would be four million objects.
TEST_F(BrokenSceneFile, APrefabThatDoublesItselfDownManyLevelsStopsAtTheObjectLimit) {
    // Removes the link only; the fixture folder it points to stays. Without this,
    // create_directories would accept the link as a folder and the files below would be written
    // into the fixture.
    fs::remove(dir_ / "prefabs");
    fs::create_directories(dir_ / "prefabs");
    // Writes p0 to p21, each holding two copies of the next. Opened up, p0 alone would be 1 + 2 +
    // 4 + ... + 2^21 = 4194303 objects, although the files stay tiny, so the limit has to count
    // objects while prefabs are being opened.
    for (int i = 0; i < 22; ++i) {
        // The last prefab has no children; the comma is then dropped below as well, giving an
        // empty but valid list.
        const std::string inner = i == 21 ? "" : R"({"prefab": "p)" + std::to_string(i + 1) + R"("})";
        std::ofstream(dir_ / "prefabs" / ("p" + std::to_string(i) + ".json"))
            << R"({"name": "P)" << i << R"(", "children": [)" << inner << (inner.empty() ? "" : ", ") << inner << "]}";
    }
    auto errs = errorsOf(R"({"objects": [{"prefab": "p0"}]})");
    // Only the first message is pinned; how many follow it is left open.
    ASSERT_FALSE(errs.empty());
    EXPECT_TRUE(contains(errs[0], "more than 20000 objects, prefabs opened up")) << errs[0];
}

TEST_F(BrokenSceneFile, ABaseComesFirstAndSceneObjectsOfItsNamesMergeIntoIt) {
    fs::create_directories(dir_ / "bases");
    std::ofstream(dir_ / "bases" / "kit.json") << R"({"objects": [
        {"prefab": "badge"},
        {"name": "Canvas", "children": [{"name": "Button", "scripts": [{"class": "Needy", "fields": {"count": 1}}]},
                                        {"prefab": "badge", "active": false}]}]})";
    // Written and loaded by hand because errorsOf() expects the load to fail, and this one must
    // succeed.
    std::ofstream(dir_ / "scenes" / "case.json") << R"({"base": "kit", "objects": [
        {"name": "Mine"},
        {"name": "Canvas", "children": [{"name": "Button", "scripts": [{"class": "Needy", "fields": {"count": 4}}]},
                                        {"name": "Extra"}, {"name": "Badge", "position": [1, 0]}]},
        {"name": "Badge", "position": [3, 0]}]})";
    errors.clear();
    auto scene = loader->load("Case", errors);
    ASSERT_TRUE(scene) << ::testing::PrintToString(errors);
    std::vector<std::string> top;
    for (auto& c : scene->root().children()) top.push_back(c->name);
    // The camera and the base's objects come first, in the base's order. Mine goes last although
    // the scene lists it first, because only objects the base does not name are appended.
    EXPECT_EQ(top, (Strings{"Main Camera", "Badge", "Canvas", "Mine"}));
    EXPECT_EQ(scene->find("Badge")->localPosition, Vec3(3, 0, 0));
    EXPECT_TRUE(scene->find("Badge/Label")) << "the base's prefab is whole under the scene's keys";
    // Script fields merge as well: the scene's 4 replaces the base's 1.
    EXPECT_EQ(scene->find("Canvas/Button")->script<Needy>()->count, 4);
    EXPECT_TRUE(scene->find("Canvas/Extra"));
    // A child the base takes from a prefab is found by the prefab's name, not doubled.
    Object* canvas = scene->find("Canvas");
    // Button, Badge and Extra. Had the scene's Badge not been matched with the base's prefab
    // entry, which carries no name of its own, there would be four.
    EXPECT_EQ(canvas->childCount(), 3);
    EXPECT_EQ(scene->find("Canvas/Badge")->localPosition, Vec3(1, 0, 0));
    // The scene's entry sets only the position, so the base's "active": false still holds after
    // the merge.
    EXPECT_FALSE(scene->find("Canvas/Badge")->activeSelf());
    EXPECT_TRUE(scene->find("Canvas/Badge/Label"));
}

TEST_F(BrokenSceneFile, AnObjectNamedByNoTextBesideABaseIsReportedNotThrown) {
    // Found by the fuzzer: the merge compared the next object's name with this one's and threw.
    fs::create_directories(dir_ / "bases");
    std::ofstream(dir_ / "bases" / "kit.json") << R"({"objects": [{"name": "Canvas"}]})";
    // Two well-named objects follow the odd one, and one of them matches the base, so the merge
    // has names to look at beyond the bad entry.
    auto errs = errorsOf(R"({"base": "kit", "objects": [{"name": {"image": "x"}}, {"name": "Canvas"}, {"name": "Mine"}]})");
    ASSERT_FALSE(errs.empty());
    EXPECT_TRUE(contains(errs[0], "name")) << errs[0];
}

TEST_F(BrokenSceneFile, BadJsonGivesLineAndColumn) {
    auto errs = errorsOf("// a comment is fine\n{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}\n");
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_TRUE(contains(errs[0], "scenes/case.json: line 4, column 18: bad JSON (")) << errs[0];
}

TEST_F(BrokenSceneFile, EveryErrorOfAFileIsReportedAtOnce) {
    auto errs = errorsOf(R"({
      "camera": {"size": "big"},
      "objects": [
        {"name": "A", "sprite": {"image": "art/none.svg", "layer": "Top"}, "wat": 1},
        {"name": "B", "scripts": [{"class": "Needy", "fields": {"target": "Nowhere"}}, {"class": "Ghost"}]},
        {"prefab": "ghost"},
        {"name": "C", "children": [{"name": "D", "scripts": [{"class": "Needy", "fields": {"count": "1"}}]}]}
      ]})");
    // One mistake must not hide the next, within an object or across objects. The third object has
    // neither a name nor a readable prefab to take one from, so it is reported by index as
    // objects[2]. The text "1" is not converted to a number for count.
    Strings expected{"scenes/case.json: camera.size: wrong type, expected a number",
                                           "scenes/case.json: A: sprite.image: missing asset \"art/none.svg\"",
                                           "scenes/case.json: A: sprite.layer: unknown sorting layer \"Top\"",
                                           "scenes/case.json: A: wat: unknown key",
                                           "scenes/case.json: B: scripts[Ghost]: unknown script class \"Ghost\"",
                                           "scenes/case.json: B: scripts[Needy].target: object path \"Nowhere\" not found",
                                           "scenes/case.json: B: scripts[Needy].count: missing field",
                                           "scenes/case.json: objects[2].prefab: unknown prefab \"ghost\"",
                                           "scenes/case.json: C/D: scripts[Needy].count: wrong type, expected a whole number"};
    // Both lists are sorted because the order of the messages is not part of the check; their
    // number and wording are.
    std::sort(errs.begin(), errs.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(errs, expected);
}

TEST_F(BrokenSceneFile, BrokenPrefabNamesItsOwnFile) {
    // As above, the link goes first so that the broken prefabs land in the temporary folder and
    // not in the fixture.
    fs::remove(dir_ / "prefabs");
    fs::create_directories(dir_ / "prefabs");
    std::ofstream(dir_ / "prefabs" / "loop.json") << R"({"name": "L", "children": [{"prefab": "loop"}]})";
    // Stops after nine characters, so the parser runs out of text at column 10, as expected below.
    std::ofstream(dir_ / "prefabs" / "torn.json") << "{\"name\": ";
    auto errs = errorsOf(R"({"objects": [{"prefab": "loop"}, {"prefab": "torn"}]})");
    // The prefab that contains itself must end in a message instead of endless opening, and must
    // not keep the second one from being read. Both errors name the prefab's file, not case.json.
    ASSERT_EQ(errs.size(), 2u);
    EXPECT_EQ(errs[0], "prefabs/loop.json: prefab \"loop\" contains itself");
    EXPECT_TRUE(contains(errs[1], "prefabs/torn.json: line 1, column 10: bad JSON")) << errs[1];
}

TEST_F(SceneFile, CopiesPointInsideThemselvesAndKeepOutsideReferences) {
    auto scene = load("Copies");
    ASSERT_TRUE(scene);
    Object* card = scene->find("Card");
    Object* table = scene->find("Table");
    Object* copy = scene->instantiate(*card, table);
    ASSERT_EQ(copy->parent(), table);
    // The card is inactive, and start() is expected only on active objects. So the copy is
    // switched on before startPending(), while the card stays off and unstarted.
    copy->setActive(true);
    scene->startPending();

    EXPECT_EQ(copy->name, "Card");
    EXPECT_EQ(copy->localPosition, Vec3(2, 0, 0));
    EXPECT_EQ(copy->sprite->order, 4);
    ASSERT_TRUE(copy->find("Face"));
    EXPECT_NE(copy->find("Face"), card->find("Face"));
    auto* mine = copy->script<Needy>();
    auto* theirs = card->script<Needy>();
    ASSERT_TRUE(mine);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(mine->count, 2);
    EXPECT_EQ(mine->target.get(), copy->find("Face"));
    // References are moved one by one: the one inside the card now points at the copy's own Face,
    // while the one outside still points at the shared object.
    EXPECT_EQ(mine->others, (std::vector<ObjRef>{copy->find("Face"), scene->find("Outside")}));
    EXPECT_TRUE(mine->startedOnce);
    EXPECT_FALSE(theirs->startedOnce);  // the template is inactive

    // The listener from the file has to be bound anew to the copy's script; if the call were
    // copied as it is, the ping would arrive at the card.
    click(*copy);
    EXPECT_EQ(mine->pings, Strings{"card"});
    EXPECT_TRUE(theirs->pings.empty());
}

TEST_F(SceneFile, CopiesLeaveCodeListenersToTheirOwnScripts) {
    auto scene = load("Copies");
    ASSERT_TRUE(scene);
    Object* card = scene->find("Card");
    int calls = 0;
    // The lambda captures a local of this test and belongs to the card. It carries the names of a
    // script and method a copy also has, so those names alone must not bring it along.
    card->button->addListener("Needy", "Ping", [&] { ++calls; });
    Object* copy = scene->instantiate(*card);
    EXPECT_EQ(copy->parent(), &scene->root());
    // One entry here and no calls after the click: the added listener has not come along with the
    // copy.
    ASSERT_EQ(copy->button->onClick.size(), 1u);
    click(*copy);
    EXPECT_EQ(calls, 0);
    // A click on a copy whose object is gone does nothing.
    auto held = copy->button->onClick[0].call;
    copy->parent()->detach(copy);
    held();
    // Neither the click on the copy nor the late call may fall back to the script of the card it
    // was copied from.
    EXPECT_TRUE(card->script<Needy>()->pings.empty());
}

TEST_F(SceneFile, PrefabsCanBeCopiedAtRunTime) {
    auto scene = load("Copies");
    ASSERT_TRUE(scene);
    Object* table = scene->find("Table");
    Object* badge = loader->instantiatePrefab(*scene, "badge", table, errors);
    ASSERT_TRUE(badge) << ::testing::PrintToString(errors);
    EXPECT_EQ(badge->parent(), table);
    EXPECT_EQ(badge->script<Needy>()->target.get(), badge->find("Label"));

    // A failed copy returns null and adds its message to errors, which is still empty from the
    // successful call above. With no scene file involved, the message names the prefab file that
    // was looked for.
    EXPECT_FALSE(loader->instantiatePrefab(*scene, "ghost", table, errors));
    EXPECT_EQ(errors, Strings{"prefabs/ghost.json: prefab: unknown prefab \"ghost\""});
    // Still one child: the failed attempt leaves nothing behind under the table.
    EXPECT_EQ(table->childCount(), 1);
}

TEST_F(SceneFile, CheckerViewOfPrefabs) {
    EXPECT_EQ(loader->prefabNames(), (Strings{"badge", "medal"}));
    // Wraps a single prefab in a scene of its own, so it can be looked through with the usual
    // paths. The prefab nested in it is opened too, which the three-part path below relies on.
    auto medal = loader->loadPrefabScene("medal", errors);
    ASSERT_TRUE(medal) << ::testing::PrintToString(errors);
    EXPECT_TRUE(medal->find("Medal/Badge/Label"));
}

}  // namespace
}  // namespace td
