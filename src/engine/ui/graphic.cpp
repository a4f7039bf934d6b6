#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_shader.h"

namespace engine {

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

UIMesh Graphic::BuildMesh() const {
  UIMesh mesh;
  BuildMesh(mesh);
  return mesh;
}

void Graphic::BuildMesh(UIMesh& mesh) const {
  mesh.Clear();
  PopulateMesh(mesh);
  if (material_ && !mesh.indices().empty())
    if (const UIShaderFunction* shader = UIShader::Find(material_->shader()))
      (*shader)(*material_, transform().localToWorldMatrix(), mesh);
}

void Graphic::Draw(RenderContext& context, float alpha) const {
  BuildMesh(drawn_);
  const UIMesh& mesh = drawn_;
  if (mesh.indices().empty()) return;
  const Matrix4x4 to_world = transform().localToWorldMatrix();
  auto writer = context.draw_list.Begin(context.key, mainTexture());
  for (const UIVertex& v : mesh.vertices()) {
    const Vector2 screen = context.WorldToScreen(to_world.MultiplyPoint3x4(Vector3{v.position}));
    writer.AddVertex(DrawVertex{screen, Color32::From(v.color.WithAlpha(v.color.a * alpha)), v.uv});
  }
  const auto& idx = mesh.indices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) writer.AddTriangle(idx[i], idx[i + 1], idx[i + 2]);
}

}  // namespace engine
