#pragma once

#include <utility>
#include <vector>

#include "backend/api/config_type.h"

namespace Calmorren::RemoteConfig {

// A map from record type to V that keeps the order of first insertion
// (registry order, for maps the processor builds). Small: one entry per
// registered record type.
template <class V>
class ConfigMap {
 public:
  using Entry = std::pair<ConfigType, V>;

  void Set(const ConfigType& type, V value) {
    if (V* known = Find(type)) {
      *known = std::move(value);
      return;
    }
    entries_.emplace_back(type, std::move(value));
  }

  [[nodiscard]] V* Find(const ConfigType& type) {
    for (auto& [key, value] : entries_)
      if (key == type) return &value;
    return nullptr;
  }
  [[nodiscard]] const V* Find(const ConfigType& type) const { return const_cast<ConfigMap*>(this)->Find(type); }
  [[nodiscard]] bool Contains(const ConfigType& type) const { return Find(type) != nullptr; }

  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Calmorren::RemoteConfig
