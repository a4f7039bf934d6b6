#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Transform;

// Component types that object templates may name, by type name. A factory
// adds its component to the object from the component's record (the record
// holds "type" and the component's own members).
class ComponentTypes {
 public:
  using Factory = std::function<void(GameObject& object, const nlohmann::json& record)>;
  // Registers or replaces the factory of `typeName`.
  static void Register(std::string typeName, Factory factory);
  [[nodiscard]] static bool IsRegistered(std::string_view typeName);
};

// An object tree kept as data, as bundles carry it:
//   {"name": "Popup", "active": true,
//    "components": [{"type": "<registered type name>", ...}],
//    "children": [<the same record>, ...]}
// Only "name" is required. Instantiating makes a new tree each time.
class ObjectTemplate {
 public:
  // Trees deeper than this are refused.
  static constexpr int kMaxDepth = 32;

  // Throws std::invalid_argument when the text is not such a record.
  static std::shared_ptr<const ObjectTemplate> Read(std::string name, std::string_view text);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const nlohmann::json& record() const { return record_; }
  // A new tree under `parent` (the active scene's root when null); throws
  // std::invalid_argument for a component type nobody registered, leaving
  // nothing behind.
  GameObject* Instantiate(Transform* parent = nullptr) const;

 private:
  ObjectTemplate(std::string name, nlohmann::json record) : name_(std::move(name)), record_(std::move(record)) {}

  std::string name_;
  nlohmann::json record_;
};

}  // namespace engine
