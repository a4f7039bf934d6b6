#pragma once

#include <initializer_list>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/di/disposable.h"
#include "ui/helpers/filtered_raycasters.h"

namespace engine {
class GameObject;
}

namespace level::gameplay {

// Lets taps reach only the permitted objects: every other hit of a pointer
// pass is emptied in place, so the event system ignores it.
class TutorialRaycastFilter final : public ui::helpers::IRaycastFilter, public engine::IDisposable {
 public:
  // The target and its active descendants that handle pointer events.
  void AddTarget(const engine::GameObject& target);
  void RemoveTarget(const engine::GameObject& target);
  [[nodiscard]] bool IsAnyPermitted() const { return !permittedGameObjects_.empty(); }
  void Perform(std::vector<engine::RaycastResult>& resultAppendList) override;
  void Dispose() override { permittedGameObjects_.clear(); }

 private:
  static std::vector<const engine::GameObject*> PointerHandlersOf(const engine::GameObject& target);

  std::unordered_set<const engine::GameObject*> permittedGameObjects_;
};

// Installs one tap filter in the level's filtered raycasters for the
// tutorial's steps and takes it out again.
class TutorialRaycastFilterService final : public engine::IDisposable {
 public:
  // Installs the filter in every raycaster that takes one, then permits
  // the objects.
  void AddPermittedGameObject(std::initializer_list<const engine::GameObject*> objects);
  // The filter stays installed: with nothing permitted no tap gets through.
  void RemovePermittedGameObject(std::initializer_list<const engine::GameObject*> objects);
  void PopulateFilter();
  // Empties the filter and takes it out of every raycaster, so taps reach
  // everything again. Does nothing once the game has stopped.
  void Dispose() override;
  [[nodiscard]] const TutorialRaycastFilter* Filter() const { return filter_.get(); }

 private:
  static std::vector<ui::helpers::IFilteredRaycaster*> FilteredRaycasters();

  std::shared_ptr<TutorialRaycastFilter> filter_;
};

}  // namespace level::gameplay
