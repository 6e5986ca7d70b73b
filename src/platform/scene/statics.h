// Registry of the cross-scene statics of scene classes. Each is registered by "Class.field" with
// its program-start value, so a new run or test starts clean and the state dump and QA scripts can
// read and set them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/handle.h"

namespace td {

class Statics {
public:
    static void add(const std::string& name, int* value);
    static void add(const std::string& name, bool* value);
    static void add(const std::string& name, float* value);
    static void add(const std::string& name, std::string* value);
    static void add(const std::string& name, ObjRef* value);  // shown as the object's path

    // Puts every registered static back to the value it had when it was registered.
    static void resetAll();
    static bool has(const std::string& name);
    // Value as text ("3", "true", "0.25", the string, or the object path / "null").
    static bool get(const std::string& name, std::string& out);
    // Parses the text into the static; false when unknown or unparsable.
    static bool set(const std::string& name, const std::string& value);
    static std::vector<std::string> names();
    // The JSON literal for the dump (numbers and booleans bare, strings quoted).
    static std::string jsonValue(const std::string& name);
};

}  // namespace td
