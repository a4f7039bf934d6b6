// Live-ops replies are outside input: any text is read or refused with an
// exception, never crashes, and what is read writes back to an equal record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "json_round_trip.h"
#include "liveops/core/wire_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace LiveOps = Calmorren::LiveOps;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzing::RoundTrip<LiveOps::InitResponse>(text);
  fuzzing::RoundTrip<LiveOps::LiveOpsCampaignsResponse>(text);
  fuzzing::RoundTrip<LiveOps::VerifyIntentErrorResponse>(text);
  fuzzing::RoundTrip<LiveOps::VerifyReceiptResponse>(text);
  fuzzing::RoundTrip<LiveOps::VerifyReceiptErrorResponse>(text);
  fuzzing::RoundTrip<LiveOps::ConsumeErrorResponse>(text);
  return 0;
}
