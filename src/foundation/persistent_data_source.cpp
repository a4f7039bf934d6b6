/*
 * Resolves save paths against the folder the engine reports at the time of the call.
 */
#include "foundation/persistent_data_source.h"

#include "engine/runtime/application.h"

namespace Calmorren::Data {

std::filesystem::path PersistentPath(const std::filesystem::path& path) {
  return engine::Application::PersistentDataPath() / path;
}

}  // namespace Calmorren::Data
