/*
 * Answers level numbers with records from the chosen chapter set. InitializeAsync must run first:
 * it stores the set and has the loader load its packs, whose files the lookups then find in the
 * registry. A lookup goes from level number to the covering pack, from its hash to a stream, and
 * from the right line through the converter to a record.
 */
#include "meta/chapters/level_config_provider.h"

#include <algorithm>
#include <istream>
#include <utility>

namespace meta::chapters {

LevelConfigProvider::LevelConfigProvider(std::shared_ptr<ILevelPackRegistry> registry,
                                         std::shared_ptr<ILevelConfigConverter> converter,
                                         std::shared_ptr<ILevelPackLoader> loader,
                                         Calmorren::Logging::ILoggerFactory& loggerFactory)
    : registry_(std::move(registry)),
      converter_(std::move(converter)),
      loader_(std::move(loader)),
      logger_(loggerFactory.GetLogger<LevelConfigProvider>({})) {}

engine::Task<bool> LevelConfigProvider::InitializeAsync(Settings& settings) {
  chapterSetConfig_ = settings.ChapterSetConfig;
  bool loaded = false;
  if (chapterSetConfig_)
    loaded = co_await loader_->LoadLevelPacksAsync(*chapterSetConfig_, settings.ChapterSetConfigSource,
                                                   settings.DownloadTillLevelNumber);
  // Set once loading ends, even when it failed or there was no set, so it tells that start-up is
  // over, not that packs are there.
  chapterSetConfigAssigned_ = true;
  co_return loaded;
}

std::optional<std::string> LevelConfigProvider::GetChapterSetConfigId() const {
  if (!chapterSetConfig_) return std::nullopt;
  return std::to_string(chapterSetConfig_->id);
}

std::optional<Game::Chapters::Generated::LevelConfig> LevelConfigProvider::GetLevelConfigForLevel(int levelNumber) {
  if (!chapterSetConfig_) return std::nullopt;
  const auto& packs = chapterSetConfig_->levelPackConfigs;
  const auto pack = std::ranges::find_if(
      packs, [levelNumber](const LevelPackConfig& p) { return p.from <= levelNumber && levelNumber <= p.to; });
  if (pack == packs.end()) return std::nullopt;
  const auto reader = registry_->GetStreamReaderForHash(pack->hash);
  if (!reader) return std::nullopt;
  std::string line;
  // Line one holds level pack->from, so level 13 of a pack from 11 to 20 takes three reads, the
  // last leaving its text in `line`.
  for (int k = pack->from; k <= levelNumber; ++k) {
    if (!std::getline(*reader, line)) {
      if (reader->bad())
        if (auto* handler = logger_->Error()) handler->Log("Failed to read LevelPack " + pack->hash);
      return std::nullopt;
    }
  }
  // getline drops only the line feed, so a carriage return before it would otherwise stay.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return converter_->ConvertFromData(line);
}

int LevelConfigProvider::LastRegisteredLevel() const {
  int last = 0;
  if (!chapterSetConfig_) return last;
  for (const LevelPackConfig& pack : chapterSetConfig_->levelPackConfigs)
    if (registry_->Contains(pack.hash)) last = std::max(last, pack.to);
  return last;
}

}  // namespace meta::chapters
