// Bidding server replies are outside input: any text is read or refused
// with an exception, never crashes, and what is read writes back to an
// equal record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/networks/bidding_records.h"
#include "json_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::RoundTrip<ads::BiddingServerResponse>(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
