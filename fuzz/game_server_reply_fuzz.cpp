// Game-server replies are outside input: any text is read or refused with
// an exception, never crashes, and what is read writes back to an equal
// record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "backend/api/init_response.h"
#include "json_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzing::RoundTrip<Calmorren::GameServer::Data::InstallResponse>(text);
  fuzzing::RoundTrip<Calmorren::GameServer::Data::ErrorResponse>(text);
  return 0;
}
