// Script fields and button click actions from a scene file. They may name any object of the tree,
// so they are bound only once the whole tree (prefab copies included) exists.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/files/load_context.h"
#include "platform/scene/handle.h"

namespace td {

class Object;
class Script;

namespace scenefile {

struct PendingScript {
    ObjRef object;
    Script* script;  // owned by `object`
    Json fields;
    Where where;     // "scripts[Class]" of the object
};
struct PendingButton {
    ObjRef object;
    Where where;     // "button" of the object
};
struct PendingJoint {
    ObjRef object;
    std::string path;  // the object the joint connects to
    Where where;       // "joint.connected" of the object
};
struct Pending {
    std::vector<PendingScript> scripts;
    std::vector<PendingButton> buttons;
    std::vector<PendingJoint> joints;
};

// Object paths: "." is `self`, "./a/b" is below `self`, anything else is from `root`.
Object* resolvePath(Object& root, Object& self, const std::string& path);

// Fills every pending script's fields, binds every pending button's click actions and connects
// every pending joint.
void bindPending(Context& c, Object& root, Pending& pending);

}  // namespace scenefile
}  // namespace td
