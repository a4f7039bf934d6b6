// The live-ops files are read back at start: any contents load as a queue
// or cache (or the default), never crash, and what is saved reloads to the
// same file.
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
#include "liveops/creatives/undisplayed_creatives_tracker.h"
#include "liveops/files/manifest_caching_downloader.h"
#include "liveops/files/queued_downloader_installer.h"
#include "liveops/lasting/lasting_creative_module.h"
#include "liveops/sequential/current_positions_tracker_v1.h"
#include "liveops/sequential/current_positions_tracker_v2.h"

namespace {

// The folder is made and the persistent data path set once per process, on the first call; later
// calls return the same path. Something must call this before a cache or user is built. It is not
// removed between inputs, so each test writes its file afresh before loading it.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("glimo_liveops_fuzz_" + std::to_string(::getpid()));
    // Creating the inner folder creates "LiveOps" as well, where the trigger queue file goes.
    std::filesystem::create_directories(path / "LiveOps" / "v2");
    engine::Application::SetPersistentDataPath(path);
    return path;
  }();
  return folder;
}

// `text` as the cache file at `relativePath`: whatever loads saves to a
// file that loads and saves to the same text.
template <class T>
void CacheRoundTrip(Calmorren::Logging::ILoggerFactory& loggers, const std::string& relativePath,
                    std::string_view text) {
  // The paths are joined as strings because a relative path here can start with a slash, as
  // "/LiveOps/v2/eventsX.json" does; the path operator "/" would take that as absolute and drop
  // the folder.
  const std::filesystem::path file = Folder().string() + relativePath;
  engine::WriteFileAtomically(file, text);
  Calmorren::LiveOps::FileDataCache<T> cache(loggers, relativePath);
  // The first load and save turn arbitrary text into the cache's own form. That form may rightly
  // differ from the input, so it is not compared with `text`.
  cache.CacheData(cache.LoadData());
  const std::string saved = engine::ReadWholeFile(file);
  // From here the text must be stable: loading what was just saved and saving it again has to give
  // the same bytes.
  cache.CacheData(cache.LoadData());
  if (engine::ReadWholeFile(file) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Calmorren::LiveOps;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Calmorren::Logging::LoggerFactory loggers;
  // Calling Folder() here also sets the persistent data path, so this line has to stay ahead of
  // the first LiveOpsUser.
  engine::WriteFileAtomically(Folder() / "LiveOps" / "trigger_queue.json", text);

  LiveOpsUser user(loggers, "install");
  // Whatever the file held, both queues must come out of loading with the same length.
  if (user.TriggerQueue().size() != user.TriggerRequestQueue().size()) std::abort();
  user.SaveTriggerQueue();
  const std::string saved = engine::ReadWholeFile(user.TriggerQueueFilePath());
  // A second user starts from the file the first one saved, so saving it unchanged must reproduce
  // that text.
  LiveOpsUser reloaded(loggers, "install");
  reloaded.SaveTriggerQueue();
  if (engine::ReadWholeFile(reloaded.TriggerQueueFilePath()) != saved) std::abort();

  CacheRoundTrip<EventsCurrentResponse>(loggers, "/LiveOps/v2/eventsX.json", text);
  CacheRoundTrip<LiveOpsCampaignsResponse>(loggers, LastingCreativeModule::kLastingCreativesResponseCacheFilePath,
                                           text);
  CacheRoundTrip<SequentialOffersCurrentPositionsDataV2>(
      loggers, SequentialOffersCurrentPositionsTrackerV2::kSequentialOffersCurrentPositionsDataV2FilePath, text);
  CacheRoundTrip<SequentialOffersCurrentPositionsDataV1>(
      loggers, SequentialOffersCurrentPositionsTrackerV1::kSequentialOffersCurrentPositionsDataFilePath, text);
  CacheRoundTrip<CachedManifests>(loggers, LiveOpsQueuedDownloaderInstaller::kCachedManifestsFilePath, text);
  CacheRoundTrip<CreativesCache>(loggers, UndisplayedCreativesTracker::kCacheFilePath, text);
  return 0;
}
