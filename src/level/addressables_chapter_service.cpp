/*
 * Finds level assets by number and loads their configs. Initialize fetches the locations and
 * indexes them by the lowered file text inside each key; every lookup then builds the same text
 * from a number and reads that index. Until Initialize has run the index is empty and no level is
 * found.
 */
#include "level/addressables_chapter_service.h"

#include <cctype>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/addressables.h"
#include "engine/runtime/log.h"
#include "level/level_asset.h"

namespace level {
namespace {

constexpr std::string_view kSuffix = ".asset";

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // std::tolower is undefined for negative values other than EOF, so each char passes through
  // unsigned char.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// The key searched for level n, lowered: "level_<n>.asset".
std::string SearchedText(int levelNumber) {
  return Lowered(fmt::format("{0}{1}{2}", AddressablesChapterService::LEVELS_PREFIX, levelNumber, kSuffix));
}

// Every searched text that `key` holds. A searched text is the prefix, an
// integer and the suffix, so at each place the prefix starts there is at most
// one: the sign and digits that follow it, when the suffix comes right after.
std::vector<std::string> SearchedTextsIn(std::string_view primaryKey) {
  const std::string key = Lowered(primaryKey);
  const std::string prefix = Lowered(AddressablesChapterService::LEVELS_PREFIX);
  std::vector<std::string> texts;
  // The search resumes one character after each hit, so a key holding several level texts yields
  // them all.
  for (std::size_t at = key.find(prefix); at != std::string::npos; at = key.find(prefix, at + 1)) {
    std::size_t end = at + prefix.size();
    // A level number is an int and is formatted with its sign, so a minus must be accepted here
    // too.
    if (end < key.size() && key[end] == '-') ++end;
    const std::size_t digits = end;
    while (end < key.size() && std::isdigit(static_cast<unsigned char>(key[end]))) ++end;
    // "level_12b.asset" is dropped because the suffix does not follow the digits directly.
    if (end == digits || key.compare(end, kSuffix.size(), kSuffix) != 0) continue;
    // Digits are kept as written: "level_007.asset" is stored with its zeros, so a search for 7,
    // "level_7.asset", does not match it.
    texts.push_back(key.substr(at, end + kSuffix.size() - at));
  }
  return texts;
}

}  // namespace

AddressablesChapterService::AddressablesChapterService(engine::Addressables& addressables,
                                                       std::shared_ptr<meta::IUserProgression> userProgression,
                                                       LevelConfigValidator validator)
    : addressables_(addressables), userProgression_(std::move(userProgression)), validator_(validator) {}

void AddressablesChapterService::Initialize() {
  levelList_ =
      addressables_
          .LoadResourceLocationsAsync(std::string(LEVELS_LABEL), std::string(engine::AssetCodec<LevelAsset>::kType))
          .WaitForCompletion();
  // The index stores positions in levelList_, so it must be rebuilt whenever the list is replaced.
  firstLocationOf_.clear();
  // try_emplace leaves an existing entry alone, so when two keys hold the same text the lower
  // position wins.
  for (std::size_t i = 0; i < levelList_.size(); ++i)
    for (auto& text : SearchedTextsIn(levelList_[i].primary_key)) firstLocationOf_.try_emplace(std::move(text), i);
}

std::optional<engine::ResourceLocation> AddressablesChapterService::TryGetLevelAddress(int levelNumber) const {
  const auto found = firstLocationOf_.find(SearchedText(levelNumber));
  if (found == firstLocationOf_.end()) return std::nullopt;
  return levelList_[found->second];
}

std::optional<Game::Configs::LevelConfig> AddressablesChapterService::GetLevelConfigForLevel(int levelNumber) {
  const auto location = TryGetLevelAddress(levelNumber);
  if (!location) return std::nullopt;
  try {
    const auto asset = addressables_.LoadAssetAsync<LevelAsset>(*location).WaitForCompletion();
    if (!asset) return std::nullopt;
    // Validate's outcome is not read here; a level is turned away only by an exception, which the
    // handler below logs and turns into an empty result.
    validator_.Validate(asset->Data);
    return asset->Data;
  } catch (const std::exception& error) {
    engine::Log::Error(
        fmt::format("Level {0} cannot be loaded from {1}: {2}", levelNumber, location->primary_key, error.what()));
    return std::nullopt;
  }
}

// Asks the index only, without loading or validating, so true means that a location exists, not
// that GetLevelConfigForLevel will return a config.
bool AddressablesChapterService::HasConfigForNextLevel() const {
  return TryGetLevelAddress(userProgression_->RealLevel() + 1).has_value();
}

bool AddressablesChapterService::HasConfigForLevel(int levelNumber) const {
  return TryGetLevelAddress(levelNumber).has_value();
}

}  // namespace level
