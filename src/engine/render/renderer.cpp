/*
 * Shared base of the drawable components: it picks the material, computes world bounds and sorting
 * keys, and hands meshes to shader functions. Enabling registers the renderer with the loop's
 * RenderSystem, which then asks for a key and calls Render in each pass. Subclasses supply local
 * bounds and call DrawMesh from Render.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_layer.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/transform.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// One material shared by every renderer that was given no other; material() copies it before
// handing out write access.
std::shared_ptr<Material> DefaultMaterial() {
  static const auto material = std::make_shared<Material>(std::string(Shader::kSprite));
  return material;
}

// Null when no loop is current, which lets the teardown paths skip unregistering.
RenderSystem* CurrentSystem() {
  PlayerLoop* loop = PlayerLoop::TryCurrent();
  return loop ? loop->TryService<RenderSystem>() : nullptr;
}

}  // namespace

Renderer::Renderer() : shared_material_(DefaultMaterial()) {}

// The private material instance is cloned, so edits to one renderer's copy do not reach the other.
// The registration flag is not copied, as the system holds the address of the original only.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sorting_layer_(other.sorting_layer_),
      sorting_layer_value_(other.sorting_layer_value_),
      sorting_order_(other.sorting_order_),
      shared_material_(other.shared_material_),
      instance_(other.instance_ ? std::make_shared<Material>(*other.instance_) : nullptr),
      block_(other.block_) {}

Renderer::~Renderer() {
  if (registered_)
    if (RenderSystem* system = CurrentSystem()) system->Unregister(*this);
}

// Drops the private instance, which would otherwise keep hiding the new material in
// activeMaterial().
void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
  shared_material_ = std::move(material);
  instance_.reset();
}

Material& Renderer::material() {
  if (!instance_) instance_ = std::make_shared<Material>(shared_material_ ? *shared_material_ : *DefaultMaterial());
  return *instance_;
}

const Material* Renderer::activeMaterial() const {
  if (instance_) return instance_.get();
  return shared_material_.get();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_.value_or(MaterialPropertyBlock{}); }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  if (block.isEmpty())
    block_.reset();
  else
    block_ = block;
}

// All eight corners are transformed, because under rotation any of them may become the extreme
// one. The bits of the corner number choose the high side of x, y and z: 5 is high x, low y, high
// z. Corner 0 seeds the box.
Bounds Renderer::bounds() const {
  const Bounds local = localBounds();
  const Matrix4x4 m = transform().localToWorldMatrix();
  const Vector3 lo = local.min(), hi = local.max();
  Bounds world{m.MultiplyPoint3x4(lo), {}};
  for (int corner = 1; corner < 8; ++corner)
    world.Encapsulate(
        m.MultiplyPoint3x4({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
  return world;
}

void Renderer::set_sortingLayerName(std::string name) {
  sorting_layer_value_ = SortingLayer::GetLayerValueFromName(name);
  sorting_layer_ = std::move(name);
}

SortKey Renderer::DrawingKeyFor(const Camera* camera, int pass) const {
  const World* objects = world();
  // The outermost group is searched for again only when the world's layout version has moved;
  // without a world it is searched for on every call.
  if (objects == nullptr || grouped_at_ != objects->layoutVersion()) {
    sorting_group_ = OutermostSortingGroup(transform());
    if (objects != nullptr) grouped_at_ = objects->layoutVersion();
  }
  return DrawingKey(sorting_group_, SortingLevelFor(camera), camera, pass);
}

// Depth is the position's z in camera space, or 0 in the overlay pass, which has no camera.
SortingLevel Renderer::SortingLevelFor(const Camera* camera) const {
  return {sorting_layer_value_, sorting_order_, camera ? camera->WorldToCameraPoint(transform().position()).z : 0.0f};
}

void Renderer::OnEnable() {
  PlayerLoop::Current().Service<RenderSystem>().Register(*this);
  registered_ = true;
}

void Renderer::OnDisable() {
  if (RenderSystem* system = CurrentSystem()) system->Unregister(*this);
  registered_ = false;
}

void Renderer::DrawMesh(RenderContext& context, const Mesh& mesh, Color tint, const Matrix4x4& local_to_world,
                        const Texture2D* main_texture) const {
  // No material means nothing is drawn, silently; an unknown shader name is logged at each
  // attempt.
  const Material* material = activeMaterial();
  if (material == nullptr) return;
  const ShaderFunction* shader = Shader::Find(material->shader());
  if (shader == nullptr) {
    Log::Error("no shader named \"" + material->shader() + "\" for " + gameObject().name());
    return;
  }
  ShaderInput input{mesh, *material, propertyBlock(), tint, main_texture, &shader_cache_};
  ShaderOutput output(context, local_to_world);
  (*shader)(input, output);
}

void Renderer::DrawMesh(RenderContext& context, const Mesh& mesh, Color tint) const {
  DrawMesh(context, mesh, tint, transform().localToWorldMatrix(), nullptr);
}

}  // namespace engine
