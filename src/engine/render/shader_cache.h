#pragma once

#include <memory>

namespace engine {

// What a shader keeps for one renderer between frames, as a GPU keeps
// buffers: geometry it reuses while its inputs stay the same.
class ShaderCache {
 public:
  virtual ~ShaderCache() = default;
};

// A renderer's shader cache; a copied renderer starts without one.
class ShaderCacheSlot {
 public:
  ShaderCacheSlot() = default;
  ShaderCacheSlot(const ShaderCacheSlot&) {}
  ShaderCacheSlot& operator=(const ShaderCacheSlot&) {
    cache_.reset();
    return *this;
  }

  // The cache of type T, made (in place of one of another type) when missing.
  template <class T>
  T& Get() {
    if (auto* cache = dynamic_cast<T*>(cache_.get())) return *cache;
    auto made = std::make_unique<T>();
    T& cache = *made;
    cache_ = std::move(made);
    return cache;
  }

 private:
  std::unique_ptr<ShaderCache> cache_;
};

}  // namespace engine
