#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Where an addressable asset is: its primary key, the file under the assets
// folder (or the prefab key for "Prefab"), its type name and its labels.
struct ResourceLocation {
  std::string primary_key;
  std::string internal_id;
  std::string resource_type;
  std::vector<std::string> labels;

  [[nodiscard]] bool HasKey(std::string_view key) const;
  bool operator==(const ResourceLocation&) const = default;
};

// A set of locations, searchable by primary key or label.
class ResourceLocator {
 public:
  explicit ResourceLocator(std::string id) : id_(std::move(id)) {}

  [[nodiscard]] const std::string& id() const { return id_; }
  void Add(ResourceLocation location) { locations_.push_back(std::move(location)); }
  [[nodiscard]] const std::vector<ResourceLocation>& locations() const { return locations_; }
  // Locations with that primary key or label and, unless `type` is empty,
  // of that type; in the order they were added.
  [[nodiscard]] std::vector<ResourceLocation> Locate(std::string_view key, std::string_view type = {}) const;
  // Every primary key and label, once each.
  [[nodiscard]] std::vector<std::string> Keys() const;

  // A catalog: {"locations": [{"key", "path", "type", "labels": [...]}]}.
  // Null (logged) when it is not one.
  static std::shared_ptr<ResourceLocator> FromJson(std::string id, const nlohmann::ordered_json& catalog);

 private:
  std::string id_;
  std::vector<ResourceLocation> locations_;
};

}  // namespace engine
