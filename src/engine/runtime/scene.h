#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a loaded (or once loaded) scene of the current loop's
// SceneManager. A default Scene is invalid.
class Scene {
 public:
  Scene() = default;
  Scene(int handle, std::string name, int build_index)
      : handle_(handle), name_(std::move(name)), build_index_(build_index) {}

  [[nodiscard]] bool IsValid() const { return handle_ != 0; }
  [[nodiscard]] int handle() const { return handle_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  // Position in the registered scene list; -1 for scenes not in it.
  [[nodiscard]] int buildIndex() const { return build_index_; }
  [[nodiscard]] bool isLoaded() const;
  [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

  friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

 private:
  int handle_ = 0;
  std::string name_;
  int build_index_ = -1;
};

}  // namespace engine
