// Any bytes in a saved record's file must load as a value or an error
// code, and a value that loads must save and load again unchanged.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/atomic_file.h"
#include "engine/runtime/log.h"
#include "foundation/file_data_source.h"

namespace {

enum class Kind { First, Second };
enum class Named { Alpha, Beta };
GLIMO_JSON_ENUM_NAMES(Named, {Named::Alpha, "alpha"}, {Named::Beta, "beta"})

struct Item {
  std::string itemId;
  int count = 0;
  GLIMO_JSON_RECORD(Item, GLIMO_JSON_NAMED(itemId, "itemId"), GLIMO_JSON_NAMED(count, "count"))
};

struct Record {
  std::optional<std::string> _name;
  int _count = 0;
  std::int64_t _ticks = 0;
  bool _isEnabled = true;
  float _ratio = 0;
  double _precise = 0;
  Kind _kind = Kind::First;
  Named _named = Named::Alpha;
  std::optional<Calmorren::DateTime> _installDate;
  std::vector<Item> _items;
  std::map<std::string, Item> _inventory;
  std::map<int, std::vector<float>> _curves;
  std::optional<std::vector<std::optional<Item>>> _slots;
  GLIMO_JSON_RECORD(Record, GLIMO_JSON_FIELD(_name), GLIMO_JSON_FIELD(_count), GLIMO_JSON_FIELD(_ticks),
                    GLIMO_JSON_FIELD(_isEnabled), GLIMO_JSON_FIELD(_ratio), GLIMO_JSON_FIELD(_precise),
                    GLIMO_JSON_FIELD(_kind), GLIMO_JSON_FIELD(_named), GLIMO_JSON_FIELD(_installDate),
                    GLIMO_JSON_FIELD(_items), GLIMO_JSON_FIELD(_inventory), GLIMO_JSON_FIELD(_curves),
                    GLIMO_JSON_FIELD(_slots))
};

// A folder of this process's own, made for each input and removed after it
// (the fuzzer ends without running exit handlers).
class ScopedFolder {
 public:
  ScopedFolder() : path_(std::filesystem::temp_directory_path() / ("glimo_fuzz_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScopedFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Data = Calmorren::Data;
  engine::Log::SetStderrEnabled(false);
  const ScopedFolder folder;
  const auto file = folder.path() / "Record.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  Data::FileDataSource<Record> source(file, Record{});
  const auto loaded = source.Load();
  switch (loaded.ErrorCode) {
    case Data::ErrorCode::None:
    case Data::ErrorCode::JsonDeserializationError:
    case Data::ErrorCode::DataSourceEmpty: break;
    default: std::abort();
  }
  if (loaded.ErrorCode != Data::ErrorCode::None || !loaded.Result) return 0;

  // What loaded saves, and the saved text loads back to the same text.
  if (source.Save(loaded.Result).IsError()) std::abort();
  const std::string saved = engine::ReadWholeFile(file);
  const auto again = source.Load();
  if (again.ErrorCode != Data::ErrorCode::None || !again.Result) std::abort();
  if (Calmorren::Serialization::JsonSerializer().ToText(*again.Result, true) != saved) std::abort();
  return 0;
}
