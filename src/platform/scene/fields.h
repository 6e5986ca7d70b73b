// Field tables: a script declares, once, the fields a scene file fills and the button methods it
// offers. The scene loader, the state dump and the checker all walk the same table.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace td {

// An audio clip named by asset path ("audio/shared/buttonClick.ogg").
struct AudioClip {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const AudioClip&) const = default;
};
// A sprite image named by asset path.
struct SpriteAsset {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const SpriteAsset&) const = default;
};

// Where the hint hand points: it stands at `from` turned by `angle` degrees and taps towards `to`,
// one tap per `loop` seconds. Scene files write {"from": [x, y], "angle": 135, "to": [x, y]}.
struct HintPath {
    Vec3 from;
    float angle = 0;
    Vec3 to;
    float loop = 0.5f;
    bool operator==(const HintPath&) const = default;
};

enum class FieldKind {
    Int, Float, Bool, String, Vec3, Color, Object, Clip, Sprite, Hint,
    IntList, FloatList, StringList, Vec3List, ColorList, ObjectList, ClipList, SpriteList
};
const char* fieldKindName(FieldKind kind);

struct FieldDesc {
    std::string name;
    FieldKind kind;
    void* ptr;
    bool optional = false;  // optional fields keep their initial value when the file omits them
    bool state = false;     // kept by the game and shown in the state dump; never set by a file
    std::vector<std::string> choices;  // a string field that takes only these words
};

struct MethodDesc {
    std::string name;
    std::function<void(const std::string& arg)> call;
};

class Fields {
public:
    Fields& field(const char* name, int& v) { return add(name, FieldKind::Int, &v); }
    Fields& field(const char* name, float& v) { return add(name, FieldKind::Float, &v); }
    Fields& field(const char* name, bool& v) { return add(name, FieldKind::Bool, &v); }
    Fields& field(const char* name, std::string& v) { return add(name, FieldKind::String, &v); }
    Fields& field(const char* name, Vec3& v) { return add(name, FieldKind::Vec3, &v); }
    Fields& field(const char* name, Color& v) { return add(name, FieldKind::Color, &v); }
    Fields& field(const char* name, ObjRef& v) { return add(name, FieldKind::Object, &v); }
    Fields& field(const char* name, AudioClip& v) { return add(name, FieldKind::Clip, &v); }
    Fields& field(const char* name, SpriteAsset& v) { return add(name, FieldKind::Sprite, &v); }
    Fields& field(const char* name, HintPath& v) { return add(name, FieldKind::Hint, &v); }
    Fields& field(const char* name, std::vector<int>& v) { return add(name, FieldKind::IntList, &v); }
    Fields& field(const char* name, std::vector<float>& v) { return add(name, FieldKind::FloatList, &v); }
    Fields& field(const char* name, std::vector<std::string>& v) { return add(name, FieldKind::StringList, &v); }
    Fields& field(const char* name, std::vector<Vec3>& v) { return add(name, FieldKind::Vec3List, &v); }
    Fields& field(const char* name, std::vector<Color>& v) { return add(name, FieldKind::ColorList, &v); }
    Fields& field(const char* name, std::vector<ObjRef>& v) { return add(name, FieldKind::ObjectList, &v); }
    Fields& field(const char* name, std::vector<AudioClip>& v) { return add(name, FieldKind::ClipList, &v); }
    Fields& field(const char* name, std::vector<SpriteAsset>& v) { return add(name, FieldKind::SpriteList, &v); }

    // Marks the field declared last as optional.
    Fields& optional() {
        if (!fields_.empty()) fields_.back().optional = true;
        return *this;
    }

    // Limits the string field declared last to a few words ("sprite", "collider").
    Fields& oneOf(std::vector<std::string> words) {
        if (!fields_.empty()) fields_.back().choices = std::move(words);
        return *this;
    }

    // Marks the field declared last as the game's own state: the dump shows it under its name, and
    // a scene file that sets it is told so.
    Fields& state() {
        if (!fields_.empty()) fields_.back().state = fields_.back().optional = true;
        return *this;
    }

    // A button method (click action target) or a named operation for delayed calls.
    Fields& method(const char* name, std::function<void()> fn) {
        methods_.push_back({name, [fn = std::move(fn)](const std::string&) { fn(); }});
        return *this;
    }
    Fields& methodWithArg(const char* name, std::function<void(const std::string&)> fn) {
        methods_.push_back({name, std::move(fn)});
        return *this;
    }

    const std::vector<FieldDesc>& fields() const { return fields_; }
    const std::vector<MethodDesc>& methods() const { return methods_; }
    const FieldDesc* findField(const std::string& name) const;
    const MethodDesc* findMethod(const std::string& name) const;

private:
    Fields& add(const char* name, FieldKind kind, void* ptr) {
        fields_.push_back({name, kind, ptr});
        return *this;
    }
    std::vector<FieldDesc> fields_;
    std::vector<MethodDesc> methods_;
};

}  // namespace td
