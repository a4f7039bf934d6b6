// Any document with an "ad_remote_config" must come out as a record or as
// error lines: no crash, no leak, and a record reads back as itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/api/ads_config.h"
#include "backend/api/remote_config_registry.h"
#include "backend/remoteconfig/remote_config_processor.h"

namespace {

using namespace Calmorren::RemoteConfig;

const RemoteConfigProcessor& Processor() {
  static const RemoteConfigProcessor processor([] {
    auto registry = std::make_shared<RemoteConfigRegistry>();
    registry->Register<ads::AdsConfig>(ads::AdsConfig::kRemoteConfigKey);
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
  if (result.IsError()) {
    if (result.ErrorMessage->empty()) std::abort();
    return 0;
  }
  const auto* record = result.Value.Configs.Find(ConfigType::Of<ads::AdsConfig>());
  if (record == nullptr || !*record) return 0;
  const auto& config = *static_cast<const ads::AdsConfig*>(record->get());
  const ads::AdsConfig filled = ads::WithBuiltInSettings(config, &config);
  // What the verbose log writes must read back to the same text.
  const auto written = Calmorren::Serialization::ToJson(filled);
  ads::AdsConfig reread;
  Calmorren::Serialization::FromJson(written, reread);
  if (Calmorren::Serialization::ToJson(reread) != written) std::abort();
  (void)Calmorren::Validation::Validate(config);
  return 0;
}
