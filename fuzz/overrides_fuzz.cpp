// Any "DataSourceOverrides" text reads as a map of the entries that parse,
// or fails as a whole only when it is not a JSON object.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "engine/runtime/log.h"
#include "foundation/data_source_overrides_repository.h"
#include "foundation/json_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Calmorren;
  engine::Log::SetStderrEnabled(false);
  const engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Serialization::JsonSerializer serializer;
  std::optional<Data::Overrides::OverridesMap> map;
  try {
    map = serializer.FromText<Data::Overrides::OverridesMap>(text);
  } catch (const std::exception&) {
    return 0;
  }
  if (!map) return 0;
  if (serializer.FromText<Data::Overrides::OverridesMap>(serializer.ToText(*map, true))->size() != map->size())
    std::abort();
  return 0;
}
