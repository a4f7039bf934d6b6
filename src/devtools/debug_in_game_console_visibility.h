#pragma once

#include <vector>

#include "engine/runtime/component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace devtools {

// On the in-game console's object: the parts that make it visible.
class DebugInGameConsoleVisibility final : public engine::ComponentBase<DebugInGameConsoleVisibility> {
 public:
  engine::Image* background = nullptr;
  std::vector<engine::GameObject*> elements;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void SetShown(bool shown);
};

}  // namespace devtools
