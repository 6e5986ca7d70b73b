/*
 * Chooses between the headless and window backends by options.headless and passes the chosen
 * maker's result and error text straight through.
 */
#include "platform/backend/backend.h"

#include "platform/backend/backends.h"
#include "platform/backend/sdl/disk_raster_cache.h"

namespace td {

std::unique_ptr<Backend> createBackend(const BackendOptions& options, std::string& error) {
    return options.headless ? createHeadlessBackend(options, error) : createWindowBackend(options, error);
}

std::string defaultRasterCacheDir() { return DiskRasterCache::defaultDir(); }

}  // namespace td
