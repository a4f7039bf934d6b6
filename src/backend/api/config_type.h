#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "foundation/type_name.h"

namespace Calmorren::RemoteConfig {

// The identity of one configuration record type: the key of the registry,
// of every record map and of the per-type update event.
class ConfigType {
 public:
  template <class T>
  static ConfigType Of() {
    return ConfigType(typeid(T));
  }

  [[nodiscard]] std::type_index Id() const { return std::type_index(*info_); }
  // "LivesConfig": begins the validation messages.
  [[nodiscard]] std::string ShortName() const { return ShortTypeName(*info_); }
  // "Game::Configs::LivesConfig": names the type in conversion and download messages.
  [[nodiscard]] std::string FullName() const { return DemangledTypeName(*info_); }

  friend bool operator==(const ConfigType& a, const ConfigType& b) { return *a.info_ == *b.info_; }

 private:
  explicit ConfigType(const std::type_info& info) : info_(&info) {}

  const std::type_info* info_;
};

}  // namespace Calmorren::RemoteConfig
