#pragma once

#include <memory>

#include "engine/runtime/math.h"
#include "engine/ui/graphic.h"

namespace engine {

// A texture stretched over its rect, as it is (no sprite): the part of it
// within uvRect (texture coordinates, the whole texture by default). Shows
// textures written every frame, such as a video's.
class RawImage : public ComponentBase<RawImage, Graphic> {
 public:
  [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
  [[nodiscard]] Rect uvRect() const { return uv_rect_; }
  void set_uvRect(Rect rect) { SetMeshInput(uv_rect_, rect); }

 protected:
  void PopulateMesh(UIMesh& mesh) const override;
  [[nodiscard]] const Texture2D* mainTexture() const override { return texture_.get(); }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uv_rect_{0, 0, 1, 1};
};

}  // namespace engine
