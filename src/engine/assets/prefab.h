#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A prefab is C++: a builder that creates an object tree with its
// components under `parent` (the active scene's root when null) and returns
// the tree's root.
class Prefab {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;

  Prefab(std::string key, Builder builder, std::vector<std::string> labels)
      : key_(std::move(key)), builder_(std::move(builder)), labels_(std::move(labels)) {}

  [[nodiscard]] const std::string& key() const { return key_; }
  [[nodiscard]] const std::vector<std::string>& labels() const { return labels_; }
  // Builds one instance; null when the builder made nothing.
  GameObject* Instantiate(Transform* parent = nullptr) const { return builder_(parent); }

 private:
  std::string key_;
  Builder builder_;
  std::vector<std::string> labels_;
};

// The process's prefabs by key: an addressable key or a resource name. The
// game registers them at start-up, before anything asks for them.
class PrefabRegistry {
 public:
  // Registers or replaces the prefab under `key`.
  static void Register(std::string key, Prefab::Builder builder, std::vector<std::string> labels = {});
  static bool Unregister(std::string_view key);
  [[nodiscard]] static std::shared_ptr<const Prefab> Find(std::string_view key);
  // Every prefab, in registration order.
  [[nodiscard]] static std::vector<std::shared_ptr<const Prefab>> All();
};

}  // namespace engine
