// Building objects from their entries in a scene or prefab file.
#pragma once
#include <memory>
#include <string>

#include "platform/scene/files/field_binding.h"
#include "platform/scene/files/load_context.h"
#include "platform/scene/object.h"

namespace td::scenefile {

// Builds one entry and its children, with its prefab merged in first. Scripts are created and
// queued in `pending` with their fields, to be bound once the whole tree exists. Null only when
// the entry cannot be built at all (not an object, unknown prefab); any other error is reported
// and the rest of the entry still read, so one load finds every error of the file.
std::unique_ptr<Object> buildObject(Context& c, const Json& entry, const Where& where, const std::string& parentPath,
                                    Pending& pending);

}  // namespace td::scenefile
