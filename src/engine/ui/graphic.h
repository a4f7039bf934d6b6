#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_context.h"
#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture2D;

// Something a canvas draws in its rect: a colour, a texture, the triangles
// built by the subclass, and whether pointer raycasts can hit it. Sits on
// an object with a RectTransform below a Canvas.
class Graphic : public Component {
 public:
  [[nodiscard]] Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  [[nodiscard]] bool raycastTarget() const { return raycast_target_; }
  void set_raycastTarget(bool value) { raycast_target_ = value; }

  // Null when the object has no RectTransform.
  [[nodiscard]] RectTransform* rectTransform() const;
  // The nearest enabled canvas above (or on) this object.
  [[nodiscard]] Canvas* canvas() const;

  // A raycast at this local point hits (inside the rect by default).
  [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 local) const;

  // The material the canvas draws with: a UI shader registered under its
  // shader name reshapes the mesh first (see UIShader). Shared, like an
  // asset; null draws the mesh as built.
  [[nodiscard]] const std::shared_ptr<Material>& material() const { return material_; }
  void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
  [[nodiscard]] Material* materialForRendering() const { return material_.get(); }
  // Notes that the material's values changed (they are read at each draw).
  void SetMaterialDirty() { ++material_version_; }
  [[nodiscard]] int materialVersion() const { return material_version_; }

  // The triangles as drawn, in local space, after the material's UI shader.
  [[nodiscard]] UIMesh BuildMesh() const;
  // Emits the triangles, faded by `alpha`, under the context's key.
  void Draw(RenderContext& context, float alpha) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  // The triangles in local space, with colours before fading.
  virtual void PopulateMesh(UIMesh& mesh) const = 0;
  // Builds the drawn triangles into `mesh`.
  void BuildMesh(UIMesh& mesh) const;
  // The texture the triangles sample; null draws colour only.
  [[nodiscard]] virtual const Texture2D* mainTexture() const { return nullptr; }

 private:
  Color color_ = Color::White();
  bool raycast_target_ = true;
  std::shared_ptr<Material> material_;
  int material_version_ = 0;
  // The triangles of the last draw; kept so a frame's draw reuses its storage.
  mutable UIMesh drawn_;
};

}  // namespace engine
