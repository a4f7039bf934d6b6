// The live-ops catalogue comes from the server and from its cache file: any
// text is read or refused with an exception, never crashes, and what is
// read writes back to an equal catalogue whose derived ids are rebuilt.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json_round_trip.h"
#include "liveops/api/shop_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace LiveOps = Calmorren::LiveOps;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzing::RoundTrip<LiveOps::Shop>(text);
  fuzzing::RoundTrip<LiveOps::ShopOffer>(text);
  return 0;
}
