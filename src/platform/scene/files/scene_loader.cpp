#include "platform/scene/files/scene_loader.h"

#include "platform/scene/files/field_binding.h"
#include "platform/scene/files/object_reader.h"

namespace td {

using scenefile::Context;
using scenefile::Json;
using scenefile::Keys;
using scenefile::Where;

namespace {
SceneLoader* gCurrent = nullptr;

const char* kIndexFile = "scenes/index.json";

// The camera entry: always a "Main Camera" object, at z -10 unless the file says otherwise.
void buildCamera(Context& c, const Json* entry, Object& root) {
    Object* cam = root.createChild("Main Camera");
    cam->camera = std::make_unique<Camera>();
    cam->localPosition = {0, 0, -10};
    if (!entry) return;
    Keys k(c, Where{"", "camera"}, *entry);
    if (const Json* p = k.take("position")) {
        Vec3 v;
        if (readValue(c, k.at("position"), *p, v)) cam->localPosition = {v.x, v.y, p->size() == 3 ? v.z : -10.0f};
    }
    if (k.read("size", cam->camera->size) && !(cam->camera->size > 0)) c.error(k.at("size"), "must be above 0");
    k.read("background", cam->camera->background);
    k.finish();
}
}  // namespace

SceneLoader::SceneLoader(const Assets& assets) : assets_(assets), prefabs_(assets) {
    gCurrent = this;
}

SceneLoader::~SceneLoader() {
    if (gCurrent == this) gCurrent = nullptr;
}

SceneLoader* SceneLoader::current() { return gCurrent; }

bool SceneLoader::loadIndex(std::string& error) {
    index_.clear();
    prefabs_.clear();
    anims_.entries.clear();
    Json j;
    std::string why;
    if (!assets_.exists(kIndexFile)) {
        error = std::string(kIndexFile) + ": missing (is " + assets_.root() + " an assets folder?)";
        return false;
    }
    if (!scenefile::readJsonFile(assets_, kIndexFile, j, why)) {
        error = std::string(kIndexFile) + ": " + why;
        return false;
    }
    auto scenes = j.is_object() && j.size() == 1 ? j.find("scenes") : j.end();
    if (scenes == j.end() || !scenes->is_object()) {
        error = std::string(kIndexFile) + ": expected {\"scenes\": {\"<scene name>\": \"<file>\"}}";
        return false;
    }
    for (auto it = scenes->begin(); it != scenes->end(); ++it) {
        if (!it->is_string()) {
            error = std::string(kIndexFile) + ": scenes." + it.key() + ": wrong type, expected a file name";
            index_.clear();
            return false;
        }
        index_[it.key()] = it->get<std::string>();
    }
    return true;
}

bool SceneLoader::has(const std::string& n) const { return index_.count(n) > 0; }

std::vector<std::string> SceneLoader::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : index_) out.push_back(k);
    return out;
}

std::string SceneLoader::fileOf(const std::string& n) const {
    auto it = index_.find(n);
    return it == index_.end() ? std::string() : it->second;
}

std::unique_ptr<Scene> SceneLoader::load(const std::string& sceneName, std::vector<std::string>& errors) {
    auto it = index_.find(sceneName);
    if (it == index_.end()) {
        errors.push_back(std::string(kIndexFile) + ": there is no scene \"" + sceneName + "\"");
        return nullptr;
    }
    const std::string file = "scenes/" + it->second;
    const size_t before = errors.size();
    Json j;
    std::string why;
    if (!scenefile::readJsonFile(assets_, file, j, why)) {
        errors.push_back(file + ": " + why);
        return nullptr;
    }

    Context c(assets_, prefabs_, anims_, errors, file);
    auto scene = std::make_unique<Scene>(sceneName);
    scene->file = file;
    Keys top(c, Where{}, j);
    if (!top.isObject()) return nullptr;
    buildCamera(c, top.take("camera"), scene->root());

    Json objects = Json::array();
    if (const Json* own = top.take("objects")) {
        if (own->is_array()) objects = *own;
        else c.error(top.at("objects"), "wrong type, expected a list of objects");
    }
    if (const Json* base = top.take("base")) {
        if (base->is_string()) objects = withBase(c, base->get<std::string>(), objects);
        else c.error(top.at("base"), "wrong type, expected the name of a scene base");
    }
    scenefile::Pending pending;
    for (size_t i = 0; i < objects.size(); ++i)
        if (auto o = scenefile::buildObject(c, objects[i], Where{"", "objects"}[i], "", pending)) scene->root().addChild(std::move(o));
    top.finish();
    scenefile::bindPending(c, scene->root(), pending);
    if (errors.size() != before) return nullptr;
    return scene;
}

// The base's objects (bases/<name>.json: {"objects": [...]}) come first, their prefabs opened up,
// their children's too, so that a scene object of the same top-level name lays its keys over the
// base's (children by name, the base's next button included; scripts by class). The scene's other
// objects follow in their own order.
namespace {
// An entry's name, or nothing when it has none that is text (a broken entry is reported when it is
// built, not here).
std::string nameOf(const Json& entry) {
    if (!entry.is_object()) return {};
    auto it = entry.find("name");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

Json SceneLoader::withBase(Context& c, const std::string& name, const Json& own) {
    const std::string file = "bases/" + name + ".json";
    Json base;
    std::string why;
    if (name.find("..") != std::string::npos || !scenefile::readJsonFile(assets_, file, base, why)) {
        c.error(Where{"", "base"}, "cannot read scene base \"" + name + "\"" + (why.empty() ? "" : ": " + why));
        return own;
    }
    if (!base.is_object() || !base.contains("objects") || !base["objects"].is_array()) {
        c.error(Where{"", "base"}, file + ": expected {\"objects\": [...]}");
        return own;
    }
    Json out = Json::array();
    for (Json entry : base["objects"]) {
        // Opened at every depth, so that the scene's children by name meet the prefabs' objects
        // (the next button in the canvas). A broken prefab stays closed and is reported, with its
        // path, when the object is built.
        std::vector<std::string> reportedLater;
        prefabs_.expand(entry, file, reportedLater);
        out.push_back(std::move(entry));
    }
    for (const Json& entry : own) {
        bool merged = false;
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string() && !entry.contains("prefab"))
            for (Json& b : out)
                if (!nameOf(b).empty() && nameOf(b) == entry["name"].get<std::string>()) {
                    b = scenefile::mergeEntry(std::move(b), entry);
                    merged = true;
                    break;
                }
        if (!merged) out.push_back(entry);
    }
    return out;
}

std::unique_ptr<Scene> SceneLoader::loadPrefabScene(const std::string& name, std::vector<std::string>& errors) {
    auto scene = std::make_unique<Scene>("prefab " + name);
    scene->file = PrefabLibrary::fileOf(name);
    if (!instantiatePrefab(*scene, name, nullptr, errors)) return nullptr;
    return scene;
}

Object* SceneLoader::instantiatePrefab(Scene& scene, const std::string& name, Object* parent, std::vector<std::string>& errors) {
    const size_t before = errors.size();
    Context c(assets_, prefabs_, anims_, errors, PrefabLibrary::fileOf(name));
    scenefile::Pending pending;
    const Json entry = {{"prefab", name}};
    Object& under = parent ? *parent : scene.root();
    auto built = scenefile::buildObject(c, entry, Where{}, under.path(), pending);
    if (!built) return nullptr;
    Object* o = under.addChild(std::move(built));
    scenefile::bindPending(c, scene.root(), pending);
    if (errors.size() == before) return o;
    under.detach(o);  // never awoken, so it can go at once
    return nullptr;
}

}  // namespace td
