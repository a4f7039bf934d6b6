#include "engine/render/painted_sprite_cache.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture_2d.h"

namespace engine {
namespace {

std::size_t TexelBytes(const Sprite& sprite) {
  const Texture2D& texture = *sprite.texture();
  return static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()) * sizeof(Color32);
}

// Only the cache holds it: no screen shows it.
bool Unused(const std::shared_ptr<Sprite>& sprite) { return sprite.use_count() == 1; }

}  // namespace

PaintedSpriteKey::PaintedSpriteKey(std::string painter, int width, int height)
    : painter_(std::move(painter)), width_(width), height_(height) {}

PaintedSpriteKey& PaintedSpriteKey::With(float value) {
  values_.push_back(value);
  return *this;
}

PaintedSpriteKey& PaintedSpriteKey::With(Vector2 value) { return With(value.x).With(value.y); }

PaintedSpriteKey& PaintedSpriteKey::With(Color value) {
  return With(value.r).With(value.g).With(value.b).With(value.a);
}

PaintedSpriteKey& PaintedSpriteKey::Sliced(Vector4 border) {
  border_ = {border.x, border.y, border.z, border.w};
  return *this;
}

PaintedSpriteCache::PaintedSpriteCache(std::size_t unused_budget_bytes) : budget_(unused_budget_bytes) {}

std::shared_ptr<Sprite> PaintedSpriteCache::Get(const PaintedSpriteKey& key, const Paint& paint) {
  Entry& entry = entries_[key];
  entry.last_asked = ++asked_;
  if (!entry.sprite) {
    auto texture = Texture2D::Create(key.width(), key.height());
    paint(*texture);
    texture->Apply();
    entry.sprite = Sprite::Create(std::move(texture), 1.0f, key.border());
  }
  // Held here, so the trim cannot drop it.
  std::shared_ptr<Sprite> sprite = entry.sprite;
  DropUnusedOverBudget();
  return sprite;
}

std::size_t PaintedSpriteCache::unused_bytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, entry] : entries_)
    if (Unused(entry.sprite)) bytes += TexelBytes(*entry.sprite);
  return bytes;
}

void PaintedSpriteCache::DropUnusedOverBudget() {
  std::size_t unused = unused_bytes();
  while (unused > budget_) {
    // The largest first, the least recently asked for among equals: a large
    // panel let go last must not push out the small pictures of the screens
    // a player comes back to.
    auto dropped = entries_.end();
    std::size_t dropped_bytes = 0;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!Unused(it->second.sprite)) continue;
      const std::size_t bytes = TexelBytes(*it->second.sprite);
      if (dropped == entries_.end() || bytes > dropped_bytes ||
          (bytes == dropped_bytes && it->second.last_asked < dropped->second.last_asked)) {
        dropped = it;
        dropped_bytes = bytes;
      }
    }
    if (dropped == entries_.end()) return;
    unused -= dropped_bytes;
    entries_.erase(dropped);
  }
}

}  // namespace engine
