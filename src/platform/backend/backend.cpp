#include "platform/backend/backend.h"

#include "platform/backend/backends.h"

namespace td {

std::unique_ptr<Backend> createBackend(const BackendOptions& options, std::string& error) {
    return options.headless ? createHeadlessBackend(options, error) : createWindowBackend(options, error);
}

}  // namespace td
