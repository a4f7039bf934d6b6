#pragma once

#include <string>

#include "engine/async/task.h"

namespace meta {

// The lobby's bottom bar of tabs.
class IBottomBarMenuPresenter {
 public:
  virtual ~IBottomBarMenuPresenter() = default;
  virtual engine::Task<> Enter() = 0;
  virtual engine::Task<> Exit() = 0;
  // Plays the tab's selection without firing its trigger.
  virtual void SetTabManually(const std::string& tabId) = 0;
  // Whether the bar takes taps.
  virtual void SetInteractability(bool interactable) = 0;
};

}  // namespace meta
