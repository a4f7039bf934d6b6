#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_shader.h"

namespace engine {

Graphic::Graphic(const Graphic& other)
    : Component(other),
      color_(other.color_),
      raycast_target_(other.raycast_target_),
      material_(other.material_),
      material_version_(other.material_version_) {}

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

Canvas* Graphic::canvas() const {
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

void Graphic::Draw(RenderContext& context, float alpha, const Matrix4x4& to_world, const Rect& rect) const {
  // Asked first: a text lays itself out here and marks its triangles dirty
  // when the canvas scale changed the layout.
  const Texture2D* texture = mainTexture();
  const UIMesh* mesh = &PopulatedMesh(rect);
  // The shader reads the world matrix and the material's values, which
  // change with no word to the graphic: it reshapes a copy at every draw.
  if (const UIShaderFunction* shader = Shader(); shader && !mesh->indices().empty()) {
    shaded_ = *mesh;
    (*shader)(*material_, to_world, shaded_);
    mesh = &shaded_;
  }
  if (mesh->indices().empty()) return;
  auto writer = context.draw_list.Begin(context.key, texture);
  for (const UIVertex& v : mesh->vertices()) {
    const Vector2 screen = context.WorldToScreen(to_world.MultiplyPoint3x4(Vector3{v.position}));
    writer.AddVertex(DrawVertex{screen, Color32::From(v.color.WithAlpha(v.color.a * alpha)), v.uv});
  }
  const auto& idx = mesh->indices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) writer.AddTriangle(idx[i], idx[i + 1], idx[i + 2]);
}

}  // namespace engine
