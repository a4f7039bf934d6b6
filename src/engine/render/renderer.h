#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/render_context.h"
#include "engine/render/shader_cache.h"
#include "engine/render/sort_key.h"
#include "engine/runtime/component.h"
#include "engine/runtime/matrix.h"

namespace engine {

class Camera;
class Mesh;
class SortingGroup;
class Texture2D;

// World renderers are drawn by each camera; screen overlay renderers (an
// overlay canvas) are drawn after every camera, in screen pixels.
enum class RenderSpace { World, ScreenOverlay };

// Base of everything drawn: sorting layer and order, the shared material or
// this renderer's own instance of it, and a property block. An enabled
// renderer on an active object is drawn each frame by the RenderSystem.
// Subclasses that override OnEnable/OnDisable call the base versions.
class Renderer : public Component {
 public:
  ~Renderer() override;

  [[nodiscard]] const std::string& sortingLayerName() const { return sorting_layer_; }
  void set_sortingLayerName(std::string name);
  // The layer's drawing rank (see SortingLayer), worked out when it is set.
  [[nodiscard]] int sortingLayerValue() const { return sorting_layer_value_; }
  [[nodiscard]] int sortingOrder() const { return sorting_order_; }
  void set_sortingOrder(int order) { sorting_order_ = order; }

  [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return shared_material_; }
  void set_sharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the shared material, made on first use;
  // later changes to the shared material no longer reach it.
  Material& material();
  // The material drawn with: the instance if there is one, else the shared.
  [[nodiscard]] const Material* activeMaterial() const;

  [[nodiscard]] bool HasPropertyBlock() const { return block_.has_value(); }
  // Copies the renderer's block into `out` (cleared when there is none).
  void GetPropertyBlock(MaterialPropertyBlock& out) const;
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  [[nodiscard]] const MaterialPropertyBlock* propertyBlock() const { return block_ ? &*block_ : nullptr; }

  [[nodiscard]] virtual Bounds localBounds() const = 0;
  // The world box around the local bounds.
  [[nodiscard]] Bounds bounds() const;

  [[nodiscard]] virtual RenderSpace renderSpace() const { return RenderSpace::World; }
  [[nodiscard]] virtual bool IsVisibleTo(const Camera&) const { return true; }
  // Layer, order and camera-local depth of this renderer (depth 0 without a camera).
  [[nodiscard]] virtual SortingLevel SortingLevelFor(const Camera* camera) const;

  // The drawing key in `pass` (see DrawingKey); the outermost sorting
  // group above is looked for again only after the world's layout version
  // (children, activation, components) moved.
  [[nodiscard]] SortKey DrawingKeyFor(const Camera* camera, int pass) const;

  // Emits this frame's triangles under context.key.
  virtual void Render(RenderContext& context) const = 0;

 protected:
  Renderer();
  Renderer(const Renderer& other);
  Renderer& operator=(const Renderer&) = delete;

  void OnEnable() override;
  void OnDisable() override;

  // Runs the active material's shader on a local-space mesh placed by the
  // transform (or by `local_to_world`).
  void DrawMesh(RenderContext& context, const Mesh& mesh, Color tint) const;
  void DrawMesh(RenderContext& context, const Mesh& mesh, Color tint, const Matrix4x4& local_to_world,
                const Texture2D* main_texture) const;

 private:
  std::string sorting_layer_ = "Default";
  int sorting_layer_value_ = 0;
  int sorting_order_ = 0;
  // The outermost enabled sorting group on this object or above it, and the
  // layout version it was found at.
  mutable const SortingGroup* sorting_group_ = nullptr;
  mutable std::optional<std::uint64_t> grouped_at_;
  std::shared_ptr<Material> shared_material_;
  std::shared_ptr<Material> instance_;
  std::optional<MaterialPropertyBlock> block_;
  mutable ShaderCacheSlot shader_cache_;
  bool registered_ = false;
};

}  // namespace engine
