/*
 * Loads the per-install record and, when the load reports an error, rebuilds what it can from the
 * file's raw text. Text that still parses as JSON is read member by member; other text is searched
 * for four string values. The rebuilt record is only returned, not saved here.
 */
#include "backend/identity/app_info_data_recovery.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <system_error>
#include <tuple>

#include "engine/runtime/log.h"
#include "foundation/json_serializer.h"

namespace Calmorren::AppInfo {
namespace {

// Each member that is present and of its type; the others stay as they are.
template <class T>
void ReadMembersLeniently(const Serialization::Json& json, T& record) {
  if (!json.is_object()) return;
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              const auto it = json.find(field.name());
              if (it == json.end() || it->is_null()) return;
              // Decoding works on a copy, so a conversion that throws halfway leaves the member
              // with its earlier value.
              auto value = field.of(record);
              try {
                Serialization::FromJson(*it, value);
                field.of(record) = std::move(value);
              } catch (const std::exception&) {
              }
            }(),
            ...);
      },
      T::JsonFields());
}

// A text member of a cut-off file, when its whole value is there.
std::optional<std::string> FindText(const std::string& text, const char* key) {
  // The closing quote is part of the pattern, so a value cut off in the middle is not taken:
  // "install_id":"abc" gives abc, while "install_id":"ab without its end gives nothing. Empty
  // values and values with a backslash are passed over as well.
  const std::regex pattern(std::string("\"") + key + "\"\\s*:\\s*\"([^\"\\\\]+)\"");
  std::smatch match;
  if (!std::regex_search(text, match, pattern)) return std::nullopt;
  return match[1].str();
}

std::optional<Serialization::Json> TryParse(const std::string& text) {
  try {
    return Serialization::JsonSerializer::Parse(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Salvage(const std::string& text, AppInfoData& record) {
  if (const auto json = TryParse(text)) {
    ReadMembersLeniently(*json, record);
    return;
  }
  // Reached only when the text does not parse. The start count, install date and nested records
  // are not searched for, so they keep what the record already holds.
  for (auto [key, member] :
       {std::pair{"install_id", &AppInfoData::_installId}, std::pair{"external_id", &AppInfoData::_externalId},
        std::pair{"game_server_token", &AppInfoData::_gameServerToken},
        std::pair{"app_version", &AppInfoData::_appVersion}})
    if (auto value = FindText(text, key)) record.*member = std::move(value);
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

AppInfoData LoadAppInfoData(Data::PersistentDataSource<AppInfoData>& source) {
  Data::ActionResult<AppInfoData> loaded = source.Load();
  AppInfoData record = loaded.Result ? std::move(*loaded.Result) : AppInfoConstants::DefaultAppInfoData();
  if (!loaded.IsError()) return record;

  try {
    // Must run before the rename below, which takes the file away from this path.
    Salvage(ReadText(source.path()), record);
  } catch (const std::exception&) {
    // Nothing more can be read; the default record stands.
  }
  const std::filesystem::path aside = Data::PersistentPath(AppInfoConstants::BrokenAppInfoDataPath);
  std::error_code error;
  // The error_code form does not throw on a failed rename, so start-up goes on and only the
  // warning's wording changes.
  std::filesystem::rename(source.path(), aside, error);
  const std::string kept = record._installId ? "kept install id " + *record._installId : "new identity";
  engine::Log::Warning(
      "App info file " + source.path().string() + " was unreadable (code " + std::to_string(loaded.ErrorCode) + "); " +
      (error ? "it could not be moved aside" : "moved to " + aside.string()) + "; going on with " + kept);
  return record;
}

}  // namespace Calmorren::AppInfo
