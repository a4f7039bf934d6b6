#pragma once

#include "engine/async/task.h"

namespace shop {

// The frame of the full-screen shop: the bottom bar and the coin and lives
// widgets around the shop's views.
class IShopScreenPresenter {
 public:
  virtual ~IShopScreenPresenter() = default;
  virtual void SetInteractive(bool value) = 0;
  virtual engine::Task<> Enter() = 0;
  virtual engine::Task<> Exit() = 0;
};

// The frame of the shop shown over another screen.
class IShopOverlayPresenter {
 public:
  virtual ~IShopOverlayPresenter() = default;
  virtual engine::Task<> Enter() = 0;
  virtual engine::Task<> Exit() = 0;
};

}  // namespace shop
