#pragma once

#include <memory>
#include <string_view>

#include "backend/api/config_info.h"
#include "backend/api/remote_config_definition.h"
#include "backend/api/remote_config_registry.h"
#include "backend/remoteconfig/config_map.h"
#include "backend/remoteconfig/remote_config_result.h"

namespace Calmorren::RemoteConfig {

// The records of one document. A null record is "no value": an optional
// record whose key the document lacks.
struct ProcessedConfigs {
  ConfigMap<ConfigRecord> Configs;
  ConfigMap<ConfigInfo> ConfigInfos;
};

// Cuts one configuration document into typed records, one per registered
// definition: the record itself, or a ConfigInfo when the document only
// points at a file hosted elsewhere. The document is accepted or rejected
// whole; the error lists one line per problem, in registry order.
class RemoteConfigProcessor {
 public:
  explicit RemoteConfigProcessor(std::shared_ptr<const RemoteConfigRegistry> registry)
      : registry_(std::move(registry)) {}

  [[nodiscard]] const RemoteConfigRegistry& RegisteredConfigs() const { return *registry_; }

  // `validate` is true for fetched documents, false for cached and built-in ones.
  [[nodiscard]] RemoteConfigResult<ProcessedConfigs> ProcessConfigs(std::string_view configJson, bool validate) const;

  // {"url": ...} or {"url": ..., "manifest_url": ...}, nothing else.
  static bool IsExternalShape(const Serialization::Json& node);

 private:
  std::shared_ptr<const RemoteConfigRegistry> registry_;
};

}  // namespace Calmorren::RemoteConfig
