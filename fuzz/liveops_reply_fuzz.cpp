// Live-ops replies are outside input: any text is read or refused with an
// exception, never crashes, and what is read writes back to an equal record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "foundation/json_serializer.h"
#include "liveops/core/wire_records.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
  const Calmorren::Serialization::JsonSerializer serializer;
  std::optional<T> record;
  try {
    record = serializer.FromText<T>(text);
  } catch (const std::exception&) {
    return;
  }
  if (!record) return;
  const std::string written = serializer.ToText(*record, false);
  const auto again = serializer.FromText<T>(written);
  if (!again || serializer.ToText(*again, false) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace LiveOps = Calmorren::LiveOps;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<LiveOps::InitResponse>(text);
  RoundTrip<LiveOps::LiveOpsCampaignsResponse>(text);
  RoundTrip<LiveOps::VerifyIntentErrorResponse>(text);
  RoundTrip<LiveOps::VerifyReceiptResponse>(text);
  return 0;
}
