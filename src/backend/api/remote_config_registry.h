#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/api/remote_config_definition.h"

namespace Calmorren::RemoteConfig {

// Which configuration records exist and where each sits in the document.
// The composition root owns one, fills it before the provider initialises
// and hands it to the provider and to the few packages that register a
// record when they are built. Definitions are kept in the order of first
// registration (the order records are processed and errors listed); a
// second registration of a type replaces its definition in place; nothing
// is ever removed.
//
// A record is any JSON record type (GLIMO_JSON_RECORD) that is default
// constructible; one that validates itself (Validation::SelfValidating) is
// validated in fetched documents, one deriving from ConfigInfo is delivered
// as the pointer itself. Each record package offers a registrar:
//
//   struct LivesConfigRegistrar {
//     static void RegisterRemoteConfig(RemoteConfigRegistry& registry) {
//       registry.Register<LivesConfig>("lives");
//     }
//   };
//
// and reads the record through RemoteConfigDataSource<LivesConfig>.
class RemoteConfigRegistry {
 public:
  template <class T>
  void Register(std::string key, bool isRequired = false) {
    Register(RemoteConfigDefinition::For<T>(std::move(key), isRequired));
  }

  void Register(RemoteConfigDefinition definition) {
    for (auto& known : definitions_) {
      if (known.ConfigType() == definition.ConfigType()) {
        known = std::move(definition);
        return;
      }
    }
    definitions_.push_back(std::move(definition));
  }

  // Null when the type was never registered.
  [[nodiscard]] const RemoteConfigDefinition* Find(const ConfigType& type) const {
    for (const auto& definition : definitions_)
      if (definition.ConfigType() == type) return &definition;
    return nullptr;
  }

  [[nodiscard]] const std::vector<RemoteConfigDefinition>& ConfigDefinitions() const { return definitions_; }

 private:
  std::vector<RemoteConfigDefinition> definitions_;
};

}  // namespace Calmorren::RemoteConfig
