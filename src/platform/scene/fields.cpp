/*
 * Names field kinds in readable words and finds field and method descriptions by name.
 */
#include "platform/scene/fields.h"

namespace td {

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Bool: return "bool";
        case FieldKind::String: return "string";
        case FieldKind::Vec3: return "vector";
        case FieldKind::Color: return "colour";
        case FieldKind::Object: return "object path";
        case FieldKind::Clip: return "clip";
        case FieldKind::Sprite: return "sprite";
        case FieldKind::Hint: return "hint";
        case FieldKind::IntList: return "list of ints";
        case FieldKind::FloatList: return "list of floats";
        case FieldKind::StringList: return "list of strings";
        case FieldKind::Vec3List: return "list of vectors";
        case FieldKind::ColorList: return "list of colours";
        case FieldKind::ObjectList: return "list of object paths";
        case FieldKind::ClipList: return "list of clips";
        case FieldKind::SpriteList: return "list of sprites";
    }
    // Reached by a value none of the cases lists. With no default case, a compiler's switch
    // warning can point out a kind added without a name.
    return "?";
}

// Scans in stored order, so the first of two equal names wins; null means no match. The pointer
// leads into fields_ itself and must not outlive that element.
const FieldDesc* Fields::findField(const std::string& name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

// Searches methods_ alone, so a field of the same name does not get in the way.
const MethodDesc* Fields::findMethod(const std::string& name) const {
    for (auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace td
