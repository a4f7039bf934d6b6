// Any stored inventory text is read or refused with an exception; what is
// read writes and reads back to the same counts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "foundation/inventory/inventory_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Calmorren::Inventory::InventoryData;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  InventoryData read;
  try {
    read = InventoryData::FromJson(text);
  } catch (const std::exception&) {
    return 0;
  }
  const InventoryData again = InventoryData::FromJson(read.ToJson());
  if (again.ToJson() != read.ToJson()) std::abort();
  return 0;
}
