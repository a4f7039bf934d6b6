#pragma once

#include <map>
#include <memory>

#include "engine/render/sprite.h"

namespace puzzle {

// Sprites painted once per set of parameters and shared by every view that
// draws them: a level opens without painting what an earlier one did.
template <class Key>
class PaintedSpriteCache {
 public:
  // The sprite for `key`, painted by `paint()` the first time.
  template <class Paint>
  std::shared_ptr<engine::Sprite> Get(const Key& key, const Paint& paint) {
    auto& slot = sprites_[key];
    if (!slot) slot = paint();
    return slot;
  }

 private:
  std::map<Key, std::shared_ptr<engine::Sprite>> sprites_;
};

}  // namespace puzzle
