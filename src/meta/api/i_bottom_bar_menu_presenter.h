#pragma once

#include "engine/async/task.h"

namespace meta {

// The lobby's bottom bar of tabs.
class IBottomBarMenuPresenter {
 public:
  virtual ~IBottomBarMenuPresenter() = default;
  virtual engine::Task<> Enter() = 0;
  virtual engine::Task<> Exit() = 0;
};

}  // namespace meta
