#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/render_context.h"
#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_shader.h"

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
  void set_color(Color color) { SetMeshInput(color_, color); }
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
  // Read at each draw, so a new one rebuilds nothing.
  void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
  [[nodiscard]] Material* materialForRendering() const { return material_.get(); }
  // Notes that the material's values changed (they are read at each draw).
  void SetMaterialDirty() { ++material_version_; }
  [[nodiscard]] int materialVersion() const { return material_version_; }

  // Notes that something the triangles are built from changed, so the next
  // draw builds them again. Setters and rect size changes do it themselves;
  // a subclass built from state of its own (particles) calls it when that
  // state moves. Const: the kept triangles are a cache.
  void SetVerticesDirty() const { vertices_dirty_ = true; }

  // The triangles as drawn, in local space, after the material's UI shader.
  [[nodiscard]] UIMesh BuildMesh() const;
  // Where its canvas draws a graphic in a frame: faded by `alpha`, with the
  // world matrix and rect the canvas worked out, at the canvas's scale.
  struct Placement {
    float alpha = 1;
    Matrix4x4 localToWorld;
    Rect rect;
    float scale = 1;
  };
  // Emits the triangles under the context's key. The triangles are built
  // again only when marked dirty or the rect changed, and carried to the
  // screen again only when they were built again or were placed, faded or
  // seen otherwise: a frame where nothing moved copies the last frame's.
  void Draw(RenderContext& context, const Placement& placement) const;
  // How many times a draw built the triangles: shows a draw reusing them.
  [[nodiscard]] int meshBuilds() const { return mesh_builds_; }

 protected:
  Graphic() = default;
  // A copy builds its own triangles at its first draw.
  Graphic(const Graphic& other);

  // The triangles in local space, with colours before fading.
  virtual void PopulateMesh(UIMesh& mesh) const = 0;
  // Sets a value the triangles are built from; a change marks them dirty.
  template <class T, class U>
  void SetMeshInput(T& field, U&& value) {
    if (field == value) return;
    field = std::forward<U>(value);
    SetVerticesDirty();
  }
  // Sets a value the triangles and the layout's sizes are built from.
  template <class T, class U>
  void SetSizeInput(T& field, U&& value) {
    if (field == value) return;
    SetMeshInput(field, std::forward<U>(value));
    MarkLayoutChanged();
  }
  // The texture the triangles sample; null draws colour only.
  [[nodiscard]] virtual const Texture2D* mainTexture() const { return nullptr; }
  // The texture to draw with, asked first at a draw with the canvas's rect
  // and scale: a text lays itself out for them here (and marks its
  // triangles dirty when that changed its layout).
  [[nodiscard]] virtual const Texture2D* TextureFor(const Rect& /*rect*/, float /*scale*/) const {
    return mainTexture();
  }

 private:
  // The UI shader registered under the material's shader name, if any.
  [[nodiscard]] const UIShaderFunction* Shader() const;
  // The triangles before the shader, built again when dirty or built in
  // another rect.
  const UIMesh& PopulatedMesh(const Rect& rect) const;

  Color color_ = Color::White();
  bool raycast_target_ = true;
  std::shared_ptr<Material> material_;
  int material_version_ = 0;
  // The triangles of the last build and the rect they were built in.
  mutable UIMesh populated_;
  mutable Rect populated_rect_;
  mutable bool vertices_dirty_ = true;
  mutable int mesh_builds_ = 0;
  // The shader's output, kept so a frame's reshaping reuses its storage.
  mutable UIMesh shaded_;
  // The triangles as last carried to the screen and what that read (none
  // for a reshaped mesh, which is carried again at every draw).
  struct Emitted {
    struct Inputs {
      int mesh_build = 0;  // meshBuilds() then
      float alpha = 0;
      Matrix4x4 to_world;
      Matrix4x4 to_screen;
      bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> inputs;
    std::vector<DrawVertex> vertices;
  };
  mutable Emitted emitted_;
};

}  // namespace engine
