// The live-ops files are read back at start: any contents load as a queue
// or cache (or the default), never crash, and a saved queue reloads to
// the same file.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/prefs/atomic_file.h"
#include "engine/runtime/application.h"
#include "foundation/logger_factory.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/live_ops_user.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("glimo_liveops_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path / "LiveOps" / "v2");
    engine::Application::SetPersistentDataPath(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Calmorren::LiveOps;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Calmorren::Logging::LoggerFactory loggers;
  engine::WriteFileAtomically(Folder() / "LiveOps" / "trigger_queue.json", text);
  engine::WriteFileAtomically(Folder() / "LiveOps" / "v2" / "eventsX.json", text);

  LiveOpsUser user(loggers, "install");
  if (user.TriggerQueue().size() != user.TriggerRequestQueue().size()) std::abort();
  user.SaveTriggerQueue();
  const std::string saved = engine::ReadWholeFile(user.TriggerQueueFilePath());
  LiveOpsUser reloaded(loggers, "install");
  reloaded.SaveTriggerQueue();
  if (engine::ReadWholeFile(reloaded.TriggerQueueFilePath()) != saved) std::abort();

  FileDataCache<EventsCurrentResponse> events(loggers, "/LiveOps/v2/eventsX.json");
  events.CacheData(events.LoadData());
  return 0;
}
