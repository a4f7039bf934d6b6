#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/runtime/math.h"

namespace engine {

class Texture2D;

// What a painted picture is made of: the painter's name, the texture's size
// and every value the painter reads, and the sprite's border when it is
// drawn sliced. Equal keys paint equal pictures.
class PaintedSpriteKey {
 public:
  PaintedSpriteKey(std::string painter, int width, int height);

  PaintedSpriteKey& With(float value);
  PaintedSpriteKey& With(Vector2 value);
  PaintedSpriteKey& With(Color value);
  // The texels kept unstretched at the left, bottom, right and top.
  PaintedSpriteKey& Sliced(Vector4 border);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Vector4 border() const { return {border_[0], border_[1], border_[2], border_[3]}; }

  friend auto operator<=>(const PaintedSpriteKey&, const PaintedSpriteKey&) = default;
  friend bool operator==(const PaintedSpriteKey&, const PaintedSpriteKey&) = default;

 private:
  std::string painter_;
  int width_;
  int height_;
  std::array<float, 4> border_{};
  std::vector<float> values_;
};

// Sprites painted in code, made once per key and shared by every screen
// that shows them (screens never write into a painted texture). Sprites no
// screen holds any more stay while their texels fit the budget, checked on
// each request, the largest dropped first and the least recently asked for
// among equals: a screen built again finds its small pictures painted.
class PaintedSpriteCache {
 public:
  using Paint = std::function<void(Texture2D&)>;

  explicit PaintedSpriteCache(std::size_t unused_budget_bytes);

  // The sprite for `key` (a whole texture at one texel per unit); `paint`
  // paints a new texture of the key's size when there is none.
  std::shared_ptr<Sprite> Get(const PaintedSpriteKey& key, const Paint& paint);

  // The sprites kept, used or not, and the texel bytes of the unused ones.
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] std::size_t unused_bytes() const;

 private:
  struct Entry {
    std::shared_ptr<Sprite> sprite;
    std::uint64_t last_asked = 0;
  };

  void DropUnusedOverBudget();

  std::map<PaintedSpriteKey, Entry> entries_;
  std::size_t budget_;
  std::uint64_t asked_ = 0;
};

}  // namespace engine
