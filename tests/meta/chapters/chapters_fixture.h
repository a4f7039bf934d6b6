/*
 * Supplies the pack tests with the authored files of the source tree and with a downloader that
 * needs no network. AuthoredSet points the packs at a base URL, and a test hosts the pack texts in
 * FakeFileDownloader under the same URLs, so that a loader given the set finds them. A download
 * writes the text into the cache folder, where another instance over the same folder finds it
 * again; this is how tests play a later start of the game.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/crypto/sha256.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/json_serializer.h"
#include "level/api/level_config_validator.h"
#include "meta/api/chapter_set_config.h"

namespace meta::chapters::testing {

namespace fs = std::filesystem;

inline const fs::path& AuthoredPacks() {
  static const fs::path folder = fs::path(GLIMO_SOURCE_DIR) / "tools" / "backend" / "level_packs";
  return folder;
}

// Binary mode keeps the line ends as stored, which matters for packs checked by hash. A file that
// cannot be opened gives an empty text, not an error.
inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

inline void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A line feed at the very end adds no empty line, so 50 ended lines give 50 entries. A carriage
// return stays part of its line.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The bottle views the game ships (ids 0 to 3).
inline constexpr std::size_t kBottleViews = 4;
inline level::LevelConfigValidator Validator() { return level::LevelConfigValidator(kBottleViews); }

// The authored chapter set, its packs addressed under `baseUrl`.
inline ChapterSetConfig AuthoredSet(int id, const std::string& baseUrl) {
  auto set = *Calmorren::Serialization::JsonSerializer().FromText<ChapterSetConfig>(
      ReadText(AuthoredPacks() / "chapter_set.json"));
  set.id = id;
  for (auto& pack : set.levelPackConfigs) pack.fileUrl = baseUrl + "/" + pack.fileUrl;
  return set;
}

// Hands out texts held in memory as downloads into a cache folder; what is
// cached is served again without a transfer, and a URL that is an existing
// local path gives that path, as the real downloader does.
class FakeFileDownloader final : public Calmorren::FileDownloader::IFileDownloader {
 public:
  explicit FakeFileDownloader(fs::path cache) : cache_(std::move(cache)) {}

  void Host(const std::string& url, std::string text) { hosted_[url] = std::move(text); }
  void StopHosting() { hosted_.clear(); }

  // Hashing the URL turns its slashes into one flat file name, and the same URL gives the same
  // path in every instance over this folder.
  std::optional<std::string> GetFilePath(std::string_view url) override {
    return (cache_ / engine::crypto::Sha256HexUpper(url)).string();
  }
  bool IsDownloaded(std::string_view url) override { return fs::exists(*GetFilePath(url)); }
  engine::Task<std::optional<std::string>> Download(std::string url,
                                                    Calmorren::FileDownloader::ProgressCallback progress) override {
    return DownloadAtMost(std::move(url), std::numeric_limits<std::uint64_t>::max(), std::move(progress));
  }
  // A hosted text longer than `maxBytes` fails, as the real transfer stops.
  engine::Task<std::optional<std::string>> DownloadAtMost(std::string url, std::uint64_t maxBytes,
                                                          Calmorren::FileDownloader::ProgressCallback) override {
    if (url.starts_with("/") && fs::exists(url)) return engine::Task<std::optional<std::string>>::FromResult(url);
    const std::string path = *GetFilePath(url);
    if (fs::exists(path)) return engine::Task<std::optional<std::string>>::FromResult(path);
    const auto hosted = hosted_.find(url);
    if (hosted == hosted_.end()) return engine::Task<std::optional<std::string>>::FromResult(std::nullopt);
    // Reached past the local path, cache and hosting checks, so cached or unhosted URLs are not
    // recorded, while a text over the limit is.
    transfers.push_back(url);
    limits.push_back(maxBytes);
    // Runs before the file is written, so the callback sees the state in the middle of a load. It
    // must not call StopHosting, because `hosted` is still read below.
    if (onTransfer) onTransfer(url);
    if (hosted->second.size() > maxBytes) return engine::Task<std::optional<std::string>>::FromResult(std::nullopt);
    WriteText(path, hosted->second);
    return engine::Task<std::optional<std::string>>::FromResult(path);
  }

  std::vector<std::string> transfers;
  std::vector<std::uint64_t> limits;  // of each transfer
  std::function<void(const std::string&)> onTransfer;

 private:
  fs::path cache_;
  std::map<std::string, std::string> hosted_;
};

}  // namespace meta::chapters::testing
