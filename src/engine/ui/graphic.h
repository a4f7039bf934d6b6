#pragma once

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

  // Emits the triangles, faded by `alpha`, under the context's key.
  void Draw(RenderContext& context, float alpha) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  // The triangles in local space, with colours before fading.
  virtual void PopulateMesh(UIMesh& mesh) const = 0;
  // The texture the triangles sample; null draws colour only.
  [[nodiscard]] virtual const Texture2D* mainTexture() const { return nullptr; }

 private:
  Color color_ = Color::White();
  bool raycast_target_ = true;
};

}  // namespace engine
