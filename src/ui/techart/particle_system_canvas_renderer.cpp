/*
 * Draws a particle system as UI geometry, with one quad per particle slot up to MaxParticles.
 * LateUpdate copies the live particles into a buffer and marks the mesh dirty, and PopulateMesh
 * rebuilds from that buffer when the canvas next asks. CreateMesh lays out the quads, after which
 * UpdateMesh overwrites their corners in place. Without a playing emitter the helper is cleared,
 * and its zero vertex count makes the next UpdateMesh lay out the quads again.
 */
#include "ui/techart/particle_system_canvas_renderer.h"

#include <cmath>

#include "engine/runtime/game_object.h"
#include "engine/runtime/quaternion.h"

namespace CalMorren::UI {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

ParticleSystemCanvasRenderer::ParticleSystemCanvasRenderer(const ParticleSystemCanvasRenderer& other)
    : ComponentBase(other), texture(other.texture) {}

void ParticleSystemCanvasRenderer::OnEnable() {
  emitter_ = GetComponent<engine::ParticleSystem>();
  particles_.assign(static_cast<std::size_t>(MaxParticles()), {});
  // An empty stream forces UpdateMesh through CreateMesh, so the quads are laid out afresh after
  // enabling.
  vertexStream_.clear();
  defaultUvs_.clear();
}

void ParticleSystemCanvasRenderer::ValidateParticlesArray() {
  const auto max = static_cast<std::size_t>(MaxParticles());
  // The buffer only grows. Wiping its contents does no harm, as LateUpdate reads the particles
  // again right after.
  if (particles_.size() < max) particles_.assign(max, {});
}

void ParticleSystemCanvasRenderer::LateUpdate() {
  ValidateParticlesArray();
  numParticlesAlive_ = emitter_ ? emitter_->GetParticles(particles_) : 0;
  verticesDirty_ = true;
  SetVerticesDirty();
}

void ParticleSystemCanvasRenderer::PopulateMesh(engine::UIMesh& mesh) const {
  // The canvas asks at draw time; the rebuild itself changes only caches.
  auto& self = const_cast<ParticleSystemCanvasRenderer&>(*this);
  // Several requests between two LateUpdate calls reuse the geometry already in the helper.
  if (self.verticesDirty_) {
    self.OnPopulateMesh(self.vh_);
    self.verticesDirty_ = false;
  }
  vh_.FillMesh(mesh);
}

void ParticleSystemCanvasRenderer::OnPopulateMesh(engine::VertexHelper& vh) {
  if (emitter_ && emitter_->isPlaying()) {
    UpdateMesh(vh);
  } else {
    vh.Clear();
  }
}

void ParticleSystemCanvasRenderer::AddPolygon(engine::VertexHelper& vh, const Vector3 (&vertices)[4],
                                              const Color (&vertexColors)[4], const std::vector<Vector2>& uvCoords) {
  // Indices count from the vertices already present, so quads can be appended one after another.
  // uvCoords must hold at least four entries, one per corner.
  const int n = vh.currentVertCount();
  for (int i = 0; i < 4; ++i) {
    engine::UIVertexData vertex;
    vertex.position = vertices[i];
    vertex.color = engine::Color32::From(vertexColors[i]);
    vertex.uv0 = {uvCoords[static_cast<std::size_t>(i)].x, uvCoords[static_cast<std::size_t>(i)].y, 0, 0};
    vh.AddVert(vertex);
  }
  // Corners run top left, top right, bottom right, bottom left, and the triangles share the edge
  // from n + 1 to n + 3. UpdateMesh relies on this order to find corners in the vertex stream.
  vh.AddTriangle(n, n + 1, n + 3);
  vh.AddTriangle(n + 1, n + 2, n + 3);
}

void ParticleSystemCanvasRenderer::CreateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const Color tint = color();
  for (int i = 0; i < MaxParticles(); ++i) {
    const Vector3 at =
        static_cast<std::size_t>(i) < particles_.size() ? particles_[static_cast<std::size_t>(i)].position : Vector3{};
    const Vector3 corners[4] = {at, at, at, at};
    const Color colors[4] = {tint, tint, tint, tint};
    AddPolygon(vh, corners, colors, GetDefaultUVs());
  }
  vh.GetUIVertexStream(vertexStream_);
}

void ParticleSystemCanvasRenderer::UpdateMesh(engine::VertexHelper& vh) {
  // Lays out again when no stream exists or the quad count differs from the limit, for instance
  // after MaxParticles changed.
  if (vertexStream_.empty() || vh.currentVertCount() / 4 != MaxParticles()) CreateMesh(vh);
  const Color tint = color();
  for (int i = 0; i < MaxParticles(); ++i) {
    // The stream holds six vertices per quad, three for each triangle, whereas the helper holds
    // four.
    const auto k = static_cast<std::size_t>(6 * i);
    if (k + 5 >= vertexStream_.size()) break;
    Vector3 position, size, rotation;
    Color particleColor = tint;
    std::vector<Vector2> uvs = GetDefaultUVs();
    // Slots past the live count are still written, with default vectors and the plain tint, so
    // that no dead particle's quad remains.
    if (i < numParticlesAlive_) {
      const engine::Particle& particle = particles_[static_cast<std::size_t>(i)];
      position = particle.position;
      size = particle.GetCurrentSize3D();
      const engine::Color c = particle.GetCurrentColor().ToColor();
      particleColor = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
      rotation = particle.rotation3D;
      uvs = GetTextureAnimationFrameUvs(particle);
    }
    const engine::Quaternion turn = engine::Quaternion::Euler(rotation);
    const Vector3 offsets[4] = {{-size.x / 2, size.y / 2, size.z / 2},
                                {size.x / 2, size.y / 2, size.z / 2},
                                {size.x / 2, -size.y / 2, size.z / 2},
                                {-size.x / 2, -size.y / 2, size.z / 2}};
    // A quad's stream entries are corners 0, 1, 3, 1, 2, 3, so offsets 0, 1, 4 and 5 pick corners
    // 0 to 3 once each.
    const std::size_t templates[4] = {k, k + 1, k + 4, k + 5};
    for (int corner = 0; corner < 4; ++corner) {
      engine::UIVertexData vertex = vertexStream_[templates[corner]];
      // Rotates about the particle's centre first and moves afterwards; the other order would
      // swing the particle around the origin.
      vertex.position = turn * offsets[corner] + position;
      vertex.color = engine::Color32::From(particleColor);
      vertex.uv0 = {uvs[static_cast<std::size_t>(corner)].x, uvs[static_cast<std::size_t>(corner)].y, 0, 0};
      vh.SetUIVertex(vertex, 4 * i + corner);
    }
  }
}

const std::vector<Vector2>& ParticleSystemCanvasRenderer::GetDefaultUVs() {
  if (defaultUvs_.size() != 4) defaultUvs_ = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  return defaultUvs_;
}

std::vector<Vector2> ParticleSystemCanvasRenderer::GetTextureAnimationFrameUvs(const engine::Particle& particle) {
  const engine::TextureSheetAnimation sheet =
      emitter_ ? emitter_->textureSheetAnimation() : engine::TextureSheetAnimation{};
  if (!sheet.enabled || sheet.numTilesX < 1 || sheet.numTilesY < 1) return GetDefaultUVs();
  const int cx = sheet.numTilesX, cy = sheet.numTilesY;
  const float t = particle.startLifetime() > 0 ? 1 - particle.remainingLifetime() / particle.startLifetime() : 0.0f;
  // Age from 0 to 1 selects the frame. On a 4 by 2 sheet with one cycle, an age of 0.7 gives
  // floor(5.6) = 5, which is column 1, row 1, so u runs from 0.25 to 0.5 and v from 0 to 0.5.
  int frame = static_cast<int>(std::floor(t * static_cast<float>(cx * cy * sheet.cycleCount)));
  // Wraps later cycles, and an age of exactly 1, back into the sheet.
  frame %= cx * cy;
  const int column = frame % cx;
  const int row = frame / cx;  // from the top
  const float left = static_cast<float>(column) / static_cast<float>(cx);
  const float right = left + 1.0f / static_cast<float>(cx);
  // Rows count from the top but v grows upwards, hence the flip.
  const float bottom = static_cast<float>(cy - 1 - row) / static_cast<float>(cy);
  const float top = bottom + 1.0f / static_cast<float>(cy);
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

}  // namespace CalMorren::UI
