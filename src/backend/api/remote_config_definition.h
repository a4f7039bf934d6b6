#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/api/config_info.h"
#include "backend/api/config_type.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace Calmorren::RemoteConfig {

// One record held without its static type; its ConfigType says what it is.
using ConfigRecord = std::shared_ptr<const void>;

// What the processor and the external loaders need to know of a record
// type without naming it.
struct ConfigRecordTraits {
  // The record converted from its JSON node; null for a JSON null. Throws
  // the reader's error when the node does not fit the type.
  ConfigRecord (*FromJson)(const Serialization::Json& node) = nullptr;
  // The validation result, or nullopt for a type without validation.
  std::optional<Validation::ValidationResult> (*Validate)(const void* record) = nullptr;
  // ConfigInfo or derived from it: an external-shaped node is the record itself.
  bool IsConfigInfo = false;

  template <class T>
  static ConfigRecordTraits Of() {
    ConfigRecordTraits traits;
    traits.FromJson = [](const Serialization::Json& node) -> ConfigRecord {
      if (node.is_null()) return nullptr;
      auto record = std::make_shared<T>();
      Serialization::FromJson(node, *record);
      return record;
    };
    traits.Validate = [](const void* record) -> std::optional<Validation::ValidationResult> {
      if constexpr (Validation::SelfValidating<T>) {
        return Validation::Validate(*static_cast<const T*>(record));
      } else {
        return std::nullopt;
      }
    };
    traits.IsConfigInfo = std::derived_from<T, ConfigInfo>;
    return traits;
  }
};

// Where one record type sits in the configuration document. Key segments
// are separated by "." ("config.settings" is member "settings" of member
// "config"); the empty key is the whole document.
class RemoteConfigDefinition {
 public:
  RemoteConfigDefinition(RemoteConfig::ConfigType configType, std::string key, bool isRequired,
                         ConfigRecordTraits traits)
      : configType_(configType), key_(std::move(key)), isRequired_(isRequired), traits_(traits) {}

  template <class T>
  static RemoteConfigDefinition For(std::string key, bool isRequired = false) {
    return RemoteConfigDefinition(ConfigType::Of<T>(), std::move(key), isRequired, ConfigRecordTraits::Of<T>());
  }

  [[nodiscard]] const RemoteConfig::ConfigType& ConfigType() const { return configType_; }
  [[nodiscard]] const std::string& Key() const { return key_; }
  [[nodiscard]] bool IsRequired() const { return isRequired_; }
  [[nodiscard]] const ConfigRecordTraits& Traits() const { return traits_; }

 private:
  RemoteConfig::ConfigType configType_;
  std::string key_;
  bool isRequired_;
  ConfigRecordTraits traits_;
};

}  // namespace Calmorren::RemoteConfig
