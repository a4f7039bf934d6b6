// Any fetched document must come out as records or as error lines: no
// crash, no leak, and a rejected document names at least one problem.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backend/remoteconfig/remote_config_processor.h"
#include "backend/remoteconfig/test_records.h"

namespace {

using namespace Calmorren::RemoteConfig;

const RemoteConfigProcessor& Processor() {
  static const RemoteConfigProcessor processor([] {
    auto registry = Testing::MakeRegistry();
    registry->Register<Testing::CoinsForWinsConfig>("coins_for_wins");
    registry->Register<Testing::RewardConfig>("a.b.c.reward");
    return registry;
  }());
  return processor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool validate = (data[0] & 1) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto result = Processor().ProcessConfigs(text, validate);
  if (result.IsError() && result.ErrorMessage->empty()) std::abort();
  if (!result.IsError() && result.Value.Configs.size() + result.Value.ConfigInfos.size() == 0) std::abort();
  return 0;
}
