/*
 * Picks the chapter set for this run and has the level config provider load from it.
 * InitializeAsync gets the set and its source from GetChapterSetConfig, writes both into the
 * caller's settings and only then calls the provider, which works from those settings.
 */
#include "meta/chapters/chapters.h"

#include <vector>

#include "engine/async/awaitables.h"

namespace meta::chapters {
namespace {

using Calmorren::Data::ActionResult;

bool HasChapters(const std::optional<ChapterSetConfig>& set) { return set && !set->chapters.empty(); }

// Stores the remote load's result, so it can race a delay of another type.
engine::Task<> StoreResult(engine::Task<ActionResult<ChapterSetConfig>> load,
                           std::shared_ptr<std::optional<ActionResult<ChapterSetConfig>>> result) {
  *result = co_await load;
}

}  // namespace

Chapters::Chapters(Calmorren::Logging::ILoggerFactory& loggerFactory, std::shared_ptr<ILevelConfigProvider> provider,
                   std::shared_ptr<Calmorren::Data::IAsyncDataSource<ChapterSetConfig>> remoteChapterSet,
                   std::shared_ptr<Calmorren::Data::IDataSource<ChapterSetConfig>> builtInChapterSet,
                   std::shared_ptr<Calmorren::Data::IDataSource<ChaptersData>> chaptersData)
    : logger_(loggerFactory.GetLogger<Chapters>({})),
      provider_(std::move(provider)),
      remoteChapterSet_(std::move(remoteChapterSet)),
      builtInChapterSet_(std::move(builtInChapterSet)),
      chaptersData_(std::move(chaptersData)) {}

engine::Task<std::pair<std::optional<ChapterSetConfig>, ChapterSetConfigSource>> Chapters::GetChapterSetConfig(
    engine::CancellationToken cancellation) {
  const int storedId = chaptersData_->Load().Result.value_or(ChaptersData{}).chapterSetConfigId;
  // Shared with StoreResult, so the slot stays valid even if the load finishes after the wait here
  // is over.
  auto remote = std::make_shared<std::optional<ActionResult<ChapterSetConfig>>>();
  std::vector<engine::Task<>> racers;
  racers.push_back(StoreResult(remoteChapterSet_->LoadAsync(), remote));
  racers.push_back(engine::Delay(kRemoteWaitSeconds, cancellation));
  const std::size_t first = co_await engine::WhenAny(std::move(racers));
  // Cancellation must end the task here, before a fallback set is chosen.
  cancellation.ThrowIfCancellationRequested();
  // Index 0 is the load, because it was pushed first. If the delay wins, the load fails or its set
  // has no chapters, the stored id decides instead.
  if (first == 0 && *remote && !(*remote)->IsError() && HasChapters((*remote)->Result))
    co_return std::pair{(*remote)->Result, ChapterSetConfigSource::Remote};
  std::optional<ChapterSetConfig> set;
  ChapterSetConfigSource source = ChapterSetConfigSource::BuiltIn;
  // With a stored id of 7 and a fetch slower than 3 s, this takes the remote record in force
  // without waiting; with id 0 it reads the built-in set.
  if (storedId > 0) {
    set = remoteChapterSet_->Load().Result;
    source = ChapterSetConfigSource::Cached;
  } else {
    set = builtInChapterSet_->Load().Result;
  }
  if (!HasChapters(set)) {
    if (auto* handler = logger_->Error()) handler->Log("Could not load chapter set config!");
    co_return std::pair{std::optional<ChapterSetConfig>(), ChapterSetConfigSource::Invalid};
  }
  co_return std::pair{std::move(set), source};
}

engine::Task<bool> Chapters::InitializeAsync(Settings& settings, engine::CancellationToken cancellation) {
  auto [set, source] = co_await GetChapterSetConfig(std::move(cancellation));
  settings.ChapterSetConfig = std::move(set);
  settings.ChapterSetConfigSource = source;
  // The provider is also called when no set was found; the settings then hold no set and the
  // source Invalid.
  co_return co_await provider_->InitializeAsync(settings);
}

}  // namespace meta::chapters
