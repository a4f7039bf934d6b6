#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/runtime/log.h"
#include "foundation/json_serializer.h"
#include "foundation/memory_data_sources.h"
#include "foundation/resource_text.h"

namespace app {

// A configuration asset holding one record and the switch that makes the
// game read it instead of the remote record of the same type. On disk, a
// built-in text asset: {"UseLocalConfig": bool, "Data": {record}}.
template <class T>
class ScriptableObjectOverridableDataSource : public Calmorren::Data::ScriptableObjectDataSource<T> {
 public:
  ScriptableObjectOverridableDataSource() = default;
  ScriptableObjectOverridableDataSource(std::optional<T> data, bool useLocalConfig)
      : Calmorren::Data::ScriptableObjectDataSource<T>(std::move(data)), UseLocalConfig(useLocalConfig) {}

  // The asset `name`; missing or malformed (a wrong type in the record),
  // it is logged naming the asset and holds no record, so the game falls
  // back to the remote or built-in one.
  static std::shared_ptr<ScriptableObjectOverridableDataSource> LoadAsset(std::string_view name) {
    const std::optional<std::string> text = Calmorren::Data::LoadResourceText(name);
    if (!text) {
      engine::Log::Error("Config asset \"" + std::string(name) + "\" is missing");
      return std::make_shared<ScriptableObjectOverridableDataSource>();
    }
    try {
      return FromText(*text);
    } catch (const std::exception& error) {
      engine::Log::Error("Config asset \"" + std::string(name) + "\" is malformed: " + error.what());
      return std::make_shared<ScriptableObjectOverridableDataSource>();
    }
  }

  // Throws on malformed text.
  static std::shared_ptr<ScriptableObjectOverridableDataSource> FromText(std::string_view text) {
    namespace S = Calmorren::Serialization;
    const std::optional<S::Json> json = S::JsonSerializer::Parse(text);
    if (!json || !json->is_object()) throw S::JsonSerializationException("the asset is not a JSON object");
    bool useLocal = false;
    std::optional<T> data;
    if (const auto flag = json->find("UseLocalConfig"); flag != json->end()) S::FromJson(*flag, useLocal);
    if (const auto record = json->find("Data"); record != json->end()) S::FromJson(*record, data);
    return std::make_shared<ScriptableObjectOverridableDataSource>(std::move(data), useLocal);
  }

  [[nodiscard]] const std::optional<T>& Record() const { return this->_data; }

  bool UseLocalConfig = false;
};

}  // namespace app
