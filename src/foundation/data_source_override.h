#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "foundation/json_codec.h"
#include "foundation/memory_data_sources.h"
#include "foundation/resources_data_source.h"

namespace Calmorren::Data::Overrides {

// A record type whose sources may be overridden names itself with a stable
// key, the member name of its entry in the "DataSourceOverrides" resource:
//   static constexpr std::string_view kOverrideKey = "Shop.CatalogResponse";
template <class T>
concept Overridable = requires {
  { T::kOverrideKey } -> std::convertible_to<std::string_view>;
};

class NotImplementedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

enum class OverrideType : std::int32_t { ScriptableObject = 0, JsonFile = 1 };
GLIMO_JSON_ENUM_NAMES(OverrideType, {OverrideType::ScriptableObject, "scriptable_object"},
                      {OverrideType::JsonFile, "json_file"})

// One entry of the overrides map: which asset replaces a record type's value.
class Override {
 public:
  [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool value) { _isEnabled = value; }
  [[nodiscard]] const std::string& AssetPath() const { return _assetPath; }
  void SetAssetPath(std::string value) { _assetPath = std::move(value); }
  [[nodiscard]] const std::string& Guid() const { return _guid; }
  void SetGuid(std::string value) { _guid = std::move(value); }
  [[nodiscard]] Overrides::OverrideType OverrideType() const { return _overrideType; }
  void SetOverrideType(Overrides::OverrideType value) { _overrideType = value; }

  // The asset's file name without folders and extension: the replacement
  // is looked up among the built-in resources by this name alone.
  [[nodiscard]] std::string ResourcesAssetPath() const { return std::filesystem::path(_assetPath).stem().string(); }

  // A source over the replacement asset; null when an engine asset is missing.
  template <class T>
  std::shared_ptr<IDataSource<T>> Create() const {
    switch (_overrideType) {
      case Overrides::OverrideType::JsonFile:
        return std::make_shared<ResourcesDataSource<T>>(ResourcesAssetPath(), std::nullopt);
      case Overrides::OverrideType::ScriptableObject: {
        const std::string name = ResourcesAssetPath();
        if (!engine::FindAssetFile(engine::Resources::Root(), name)) return nullptr;
        const auto asset = engine::Resources::Load<engine::JsonAsset>(name);
        if (!asset) return nullptr;
        std::optional<T> data;
        Serialization::FromJson(asset->value(), data);
        return std::make_shared<ScriptableObjectDataSource<T>>(std::move(data));
      }
    }
    throw NotImplementedException("override type " + std::to_string(static_cast<int>(_overrideType)) +
                                  " is not implemented");
  }

 private:
  bool _isEnabled = false;
  std::string _assetPath;
  std::string _guid;
  Overrides::OverrideType _overrideType = Overrides::OverrideType::ScriptableObject;

 public:
  GLIMO_JSON_RECORD(Override, GLIMO_JSON_FIELD(_isEnabled), GLIMO_JSON_FIELD(_assetPath), GLIMO_JSON_FIELD(_guid),
                    GLIMO_JSON_FIELD(_overrideType))
};

}  // namespace Calmorren::Data::Overrides
