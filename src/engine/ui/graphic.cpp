/*
 * Turns a component into triangles on the screen through two caches: the local triangles a
 * subclass builds, and the vertices they became once placed and faded. Draw picks the texture,
 * refreshes the first cache, then the second if its inputs changed, and adds the result to the
 * draw list. Both are mutable members written by const methods, so draws of one graphic must not
 * run at once.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_shader.h"

namespace engine {

// The caches are left at their defaults: dirty, with no emitted inputs. The material is shared
// with the source.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      raycast_target_(other.raycast_target_),
      material_(other.material_),
      material_version_(other.material_version_) {}

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

Canvas* Graphic::canvas() const {
  // A disabled canvas is passed over and the walk goes on above it.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vector2 local) const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return false;
  const Rect r = rt->rect();
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

const UIShaderFunction* Graphic::Shader() const { return material_ ? UIShader::Find(material_->shader()) : nullptr; }

UIMesh Graphic::BuildMesh() const {
  UIMesh mesh;
  PopulateMesh(mesh);
  if (const UIShaderFunction* shader = Shader(); shader && !mesh.indices().empty())
    (*shader)(*material_, transform().localToWorldMatrix(), mesh);
  return mesh;
}

const UIMesh& Graphic::PopulatedMesh(const Rect& rect) const {
  if (vertices_dirty_ || rect != populated_rect_) {
    populated_.Clear();
    PopulateMesh(populated_);
    populated_rect_ = rect;
    vertices_dirty_ = false;
    ++mesh_builds_;
  }
  return populated_;
}

void Graphic::Draw(RenderContext& context, const Placement& placement) const {
  // Comes before PopulatedMesh because an override may mark the triangles dirty here; asked later,
  // this draw would use the old ones.
  const Texture2D* texture = TextureFor(placement.rect, placement.scale);
  const UIMesh& populated = PopulatedMesh(placement.rect);
  if (populated.indices().empty()) return;
  const Emitted::Inputs inputs{mesh_builds_, placement.alpha, placement.localToWorld, context.world_to_screen};
  const UIMesh* mesh = &populated;
  // The shader reads the world matrix and the material's values, which
  // change with no word to the graphic: it reshapes a copy at every draw.
  if (const UIShaderFunction* shader = Shader()) {
    shaded_ = populated;
    (*shader)(*material_, placement.localToWorld, shaded_);
    mesh = &shaded_;
    // The vertices are about to be reshaped ones; with the old inputs kept, a draw after the
    // material is removed could match them and reuse those vertices.
    emitted_.inputs.reset();
  }
  if (mesh->indices().empty()) return;
  if (mesh == &shaded_ || emitted_.inputs != inputs) {
    emitted_.vertices.clear();
    for (const UIVertex& v : mesh->vertices()) {
      const Vector2 screen = context.WorldToScreen(placement.localToWorld.MultiplyPoint3x4(Vector3{v.position}));
      emitted_.vertices.push_back(
          DrawVertex{screen, Color32::From(v.color.WithAlpha(v.color.a * placement.alpha)), v.uv});
    }
    if (mesh == &populated) emitted_.inputs = inputs;
  }
  context.draw_list.Begin(context.key, texture).AddMesh(emitted_.vertices, mesh->indices());
}

}  // namespace engine
