/*
 * Fetches the packs a chapter set needs and admits them to the registry one at a time.
 * LoadLevelPacksAsync resets the registry and fills the queue; LoadLevelPacks then works through
 * it: download, CheckDownloadedPack, and either Refuse or registration. The queue and the registry
 * are shared by all calls, so one load must finish before another starts. For remote sets the
 * saved chapter set id marks whether the packs on disk are complete.
 */
#include "meta/chapters/level_pack_loader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/crypto/sha256.h"
#include "meta/chapters/layout_csv.h"
#include "meta/chapters/level_pack_line.h"

namespace meta::chapters {
namespace {

void LogTo(Calmorren::Logging::ILogHandler* handler, std::string_view message) {
  if (handler) handler->Log(message);
}

std::string Lowered(std::string text) {
  // tolower is undefined for negative values other than EOF, hence the unsigned char.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

LevelPackLoader::LevelPackLoader(std::shared_ptr<Calmorren::FileDownloader::IFileDownloader> fileDownloader,
                                 Calmorren::Logging::ILoggerFactory& loggerFactory,
                                 std::shared_ptr<ILevelPackRegistry> registry,
                                 std::shared_ptr<Calmorren::Data::IMutableDataSource<ChaptersData>> chaptersData,
                                 level::LevelConfigValidator validator)
    : fileDownloader_(std::move(fileDownloader)),
      logger_(loggerFactory.GetLogger<LevelPackLoader>({})),
      registry_(std::move(registry)),
      chaptersData_(std::move(chaptersData)),
      validator_(validator) {}

engine::Task<bool> LevelPackLoader::LoadLevelPacksAsync(ChapterSetConfig chapterSetConfig,
                                                        ChapterSetConfigSource source, int downloadTillLevelNumber) {
  // This part runs at the call itself, before the task is awaited, so packs of an earlier set are
  // gone from the registry at once.
  registry_->Clear();
  levelPacksToLoad_.clear();
  // Equal entries are queued once; differing entries that share a hash still stop the load when
  // the registry refuses the second.
  for (const LevelPackConfig& pack : chapterSetConfig.levelPackConfigs)
    if (pack.from <= downloadTillLevelNumber && std::ranges::find(levelPacksToLoad_, pack) == levelPacksToLoad_.end())
      levelPacksToLoad_.push_back(pack);
  return LoadLevelPacks(std::move(chapterSetConfig), source);
}

engine::Task<bool> LevelPackLoader::LoadLevelPacks(ChapterSetConfig chapterSetConfig, ChapterSetConfigSource source) {
  if (levelPacksToLoad_.empty()) co_return true;
  const bool fromRemote = source == ChapterSetConfigSource::Remote;
  const int storedId = chaptersData_->Load().Result.value_or(ChaptersData{}).chapterSetConfigId;
  // The packs on disk no longer make up a complete set.
  if (storedId > 0 && storedId != chapterSetConfig.id && fromRemote) SaveChapterSetId(0);
  while (!levelPacksToLoad_.empty()) {
    // Copied, and popped only after registration, so a pack that fails stays at the front of the
    // queue.
    const LevelPackConfig pack = levelPacksToLoad_.front();
    const std::optional<std::string> path =
        co_await fileDownloader_->DownloadAtMost(pack.fileUrl, MaxLevelPackBytes(pack.from, pack.to), {});
    if (!path || path->empty()) {
      LogTo(logger_->Info(), "Failed to load LevelPack from " + pack.fileUrl + ". Aborting loading.");
      co_return false;
    }
    if (const std::string why = CheckDownloadedPack(pack, *path); !why.empty()) {
      Refuse(pack, *path, why);
      co_return false;
    }
    if (!registry_->Add(pack.hash, *path)) {
      LogTo(logger_->Error(), "LevelPack " + pack.hash + " is listed twice. Aborting loading.");
      co_return false;
    }
    levelPacksToLoad_.pop_front();
  }
  // Read again because 0 may have been saved above: going from set 3 to remote set 5 stores 0
  // first and 5 only here, so a load that fails in between leaves 0.
  if (chaptersData_->Load().Result.value_or(ChaptersData{}).chapterSetConfigId != chapterSetConfig.id && fromRemote)
    SaveChapterSetId(chapterSetConfig.id);
  co_return true;
}

std::string LevelPackLoader::CheckDownloadedPack(const LevelPackConfig& pack, const std::string& path) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return "it cannot be read";
  // Compared before hashing, so an oversized file is turned away without being read.
  if (const std::uint64_t most = MaxLevelPackBytes(pack.from, pack.to); size > most)
    return fmt::format("it is {0} bytes, more than its levels {1} to {2} can take ({3})", size, pack.from, pack.to,
                       most);
  // Binary, so the hash covers the file's exact bytes on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) return "it cannot be read";
  try {
    // The listed hash is lowered to match the lowercase digits of ToHexLower, so a set may list it
    // in capitals.
    if (const std::string hash = engine::crypto::ToHexLower(engine::crypto::Sha256(in)); hash != Lowered(pack.hash))
      return fmt::format("its SHA-256 is {0}, not {1}", hash, pack.hash);
  } catch (const std::runtime_error&) {
    return "it cannot be read";
  }
  // Hashing reads to the end, which can leave the fail bit set, and seekg does not move under it;
  // clearing first lets CheckLevelPack start at line one.
  in.clear();
  in.seekg(0);
  try {
    CheckLevelPack(in, pack.from, pack.to, validator_);
  } catch (const LevelPackFormatError& error) {
    return error.what();
  }
  return {};
}

void LevelPackLoader::Refuse(const LevelPackConfig& pack, const std::string& path, const std::string& why) {
  // Only the downloader's own copy is deleted, never a local file a set names.
  const bool cached = fileDownloader_->GetFilePath(pack.fileUrl) == path;
  std::error_code ignored;
  if (cached) std::filesystem::remove(path, ignored);
  LogTo(logger_->Error(), fmt::format("LevelPack from {0} refused: {1}{2}. Aborting loading.", pack.fileUrl, why,
                                      cached ? "; the download is deleted" : ""));
}

void LevelPackLoader::SaveChapterSetId(int id) {
  Calmorren::Data::LogIfSaveFailed(chaptersData_->Save(ChaptersData{id}), "ChaptersData");
}

}  // namespace meta::chapters
