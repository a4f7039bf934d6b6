/*
 * Reads object trees from JSON and builds them through component factories registered by type
 * name. Read checks the shape of the whole tree once, so the later passes use its fields without
 * testing them. Instantiate then checks the component types and builds the tree from the root
 * down.
 */
#include "engine/assets/object_template.h"

#include <map>
#include <stdexcept>

#include "engine/runtime/game_object.h"

namespace engine {
namespace {

// A function-local static is made on first use, so factories can be registered even from static
// initializers. The transparent comparator allows lookup by string_view without a temporary
// string.
std::map<std::string, ComponentTypes::Factory, std::less<>>& Factories() {
  static std::map<std::string, ComponentTypes::Factory, std::less<>> factories;
  return factories;
}

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::invalid_argument("object template: " + what);
}

// The root counts as depth 1, so with a limit of 32 a node on level 33 is refused. This also
// bounds the recursion of CheckTypes and Build, which do not count levels.
void CheckNode(const nlohmann::json& node, int depth) {
  Check(depth <= ObjectTemplate::kMaxDepth, "deeper than the limit");
  Check(node.is_object() && node.contains("name") && node["name"].is_string(), "a node needs a \"name\" text");
  if (node.contains("active")) Check(node["active"].is_boolean(), "\"active\" must be true or false");
  if (node.contains("components")) {
    Check(node["components"].is_array(), "\"components\" must be a list");
    for (const auto& component : node["components"])
      Check(component.is_object() && component.contains("type") && component["type"].is_string(),
            "a component needs a \"type\" text");
  }
  if (node.contains("children")) {
    Check(node["children"].is_array(), "\"children\" must be a list");
    for (const auto& child : node["children"]) CheckNode(child, depth + 1);
  }
}

// Kept apart from CheckNode because types are looked up at instantiation: a template may be read
// before its component types are registered.
void CheckTypes(const nlohmann::json& node) {
  for (const auto& component : node.value("components", nlohmann::json::array()))
    Check(ComponentTypes::IsRegistered(component["type"].get<std::string>()),
          "unknown component type " + component["type"].get<std::string>());
  for (const auto& child : node.value("children", nlohmann::json::array())) CheckTypes(child);
}

// Relies on CheckTypes having passed, since the result of find is used without a test. Components
// are added in list order, before the children.
GameObject* Build(const nlohmann::json& node, Transform* parent) {
  GameObject* object = GameObject::Create(node["name"].get<std::string>(), parent);
  for (const auto& component : node.value("components", nlohmann::json::array()))
    Factories().find(component["type"].get<std::string>())->second(*object, component);
  for (const auto& child : node.value("children", nlohmann::json::array())) Build(child, &object->transform());
  // Applied last, so this node's factories and children have run before the object is switched
  // off.
  if (!node.value("active", true)) object->SetActive(false);
  return object;
}

}  // namespace

void ComponentTypes::Register(std::string typeName, Factory factory) {
  Factories().insert_or_assign(std::move(typeName), std::move(factory));
}

bool ComponentTypes::IsRegistered(std::string_view typeName) { return Factories().contains(typeName); }

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Read(std::string name, std::string_view text) {
  nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  Check(!record.is_discarded(), "\"" + name + "\" is not JSON");
  CheckNode(record, 1);
  return std::shared_ptr<const ObjectTemplate>(new ObjectTemplate(std::move(name), std::move(record)));
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
  // Every type is checked first, so a failure leaves no half-built tree.
  CheckTypes(record_);
  return Build(record_, parent);
}

}  // namespace engine
