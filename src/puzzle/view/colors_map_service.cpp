/*
 * Keeps the colours of many bottles in one texture and uploads changes in batches. Setting or
 * tweening a row stores its colour, marks it dirty and asks the service for a flush. A single
 * coroutine picks that request up in a later frame, lets the handlers write their dirty columns,
 * applies the texture once and rebinds it to the materials. Handlers grow the shared texture when
 * they need more room, and released ones stay in place so that their column can be handed out
 * again.
 */
#include "puzzle/view/colors_map_service.h"

#include <algorithm>

#include "engine/async/periodic_delay.h"
#include "engine/render/shader.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/value_tween.h"

namespace puzzle {
namespace {

int ColorsMapId() {
  static const int id = engine::Shader::PropertyToID("_ColorsMap");
  return id;
}
int ColorsMapTexelSizeId() {
  static const int id = engine::Shader::PropertyToID("_ColorsMap_TexelSize");
  return id;
}

}  // namespace

// ---- ColorContainer -------------------------------------------------------

void ColorsMapService::ColorContainer::SetColor(engine::Color color) {
  color_ = color;
  dirty_ = true;
  service_->UpdateDelayed();
}

engine::tween::Tween ColorsMapService::ColorContainer::DoColor(engine::Color color, float duration) {
  // The old tween must stop first, or two tweens would write the same row. The callbacks hold this
  // container's address, which is why rows are not copied and kill their tween on destruction.
  Kill();
  tween_ = engine::tween::To([this] { return GetColor(); }, [this](engine::Color c) { SetColor(c); }, color, duration);
  return tween_;
}

void ColorsMapService::ColorContainer::Kill() {
  if (tween_.IsActive()) tween_.Kill();
  tween_ = {};
}

// ---- Handler --------------------------------------------------------------

ColorsMapService::Handler::Handler(ColorsMapService& service, int x_offset, std::shared_ptr<engine::Material> material)
    : service_(&service), x_offset_(x_offset), material_(std::move(material)), texture_(service.texture_) {}

std::shared_ptr<engine::Texture2D> ColorsMapService::Handler::CreateDefaultTexture() {
  auto texture = engine::Texture2D::Create(1, 1);
  texture->set_wrapMode(engine::TextureWrapMode::Clamp);
  texture->set_filterMode(engine::FilterMode::Point);
  return texture;
}

void ColorsMapService::Handler::SetColors(std::span<const engine::Color> colors) {
  EnsureTextureSize(static_cast<int>(colors.size()));
  EnsureContainers(colors);
  for (std::size_t i = 0; i < colors.size(); ++i) colors_[i]->SetColor(colors[i]);
}

void ColorsMapService::Handler::DoColors(std::span<const engine::Color> colors, float duration) {
  const std::size_t count = std::min(colors.size(), colors_.size());
  for (std::size_t i = 0; i < count; ++i) colors_[i]->DoColor(colors[i], duration);
}

void ColorsMapService::Handler::SetColor(int index, engine::Color color) {
  EnsureTextureSize(index + 1);
  EnsureContainer(index);
  auto& row = *colors_[static_cast<std::size_t>(index)];
  // Unlike in SetColors, a running tween is stopped here; its next step would otherwise overwrite
  // the new colour.
  row.Kill();
  row.SetColor(color);
}

engine::tween::Tween ColorsMapService::Handler::DoColor(int index, engine::Color color, float duration) {
  EnsureTextureSize(index + 1);
  EnsureContainer(index);
  return colors_[static_cast<std::size_t>(index)]->DoColor(color, duration);
}

void ColorsMapService::Handler::ResetColors() {
  KillAll();
  colors_.clear();
  write_buffer_.clear();
  y_length_ = 0;
}

void ColorsMapService::Handler::SetMaterial(std::shared_ptr<engine::Material> material) {
  material_ = std::move(material);
  UpdateTextures();
}

// The handler keeps its column and its place in the service. With no rows Flush finds nothing
// dirty, and with no material UpdateTextures returns early, so it lies idle until it is reused.
void ColorsMapService::Handler::Release() {
  ResetColors();
  material_.reset();
}

void ColorsMapService::Handler::Dispose() {
  Release();
  texture_.reset();
}

bool ColorsMapService::Handler::Flush() {
  if (!texture_) return false;
  const bool dirty = std::any_of(colors_.begin(), colors_.end(), [](const auto& row) { return row->IsDirty(); });
  if (!dirty) return false;
  y_length_ = static_cast<int>(colors_.size());
  write_buffer_.resize(colors_.size());
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    write_buffer_[i] = engine::Color32::From(colors_[i]->GetColor());
    colors_[i]->ClearDirty();
  }
  texture_->SetPixels32(x_offset_, 0, 1, y_length_, write_buffer_);
  return true;
}

void ColorsMapService::Handler::UpdateTextures() {
  if (!material_ || !texture_) return;
  const auto w = static_cast<float>(texture_->width());
  const auto h = static_cast<float>(texture_->height());
  material_->SetTexture(ColorsMapId(), texture_);
  material_->SetVector(ColorsMapTexelSizeId(), {1.0f / w, 1.0f / h, w, h});
}

void ColorsMapService::Handler::EnsureTextureSize(int rows) {
  if (!texture_) return;
  const int old_width = texture_->width();
  const int old_height = texture_->height();
  // The texture only grows: at 1×1, a handler with offset 2 asking for 4 rows gets width max(1, 3)
  // = 3 and height max(1, 4) = 4.
  const int width = std::max(old_width, x_offset_ + 1);
  const int height = std::max(old_height, rows);
  if (width <= old_width && height <= old_height) return;
  const std::vector<engine::Color32> old(texture_->GetPixels32().begin(), texture_->GetPixels32().end());
  texture_->Reinitialize(width, height);
  if (!old.empty()) texture_->SetPixels32(0, 0, old_width, old_height, old);
  texture_->Apply();
  // The texel size changes with the texture, so the materials of the other handlers need the new
  // values too.
  service_->UpdateTextures();
}

void ColorsMapService::Handler::EnsureContainers(std::span<const engine::Color> colors) {
  if (colors_.size() == colors.size()) return;
  KillAll();
  colors_.clear();
  colors_.reserve(colors.size());
  for (const engine::Color color : colors) colors_.push_back(std::make_unique<ColorContainer>(*service_, color));
  write_buffer_.assign(colors.size(), engine::Color32{});
}

// Fills the gap with clear rows while existing rows keep their colours and tweens: with 1 row,
// index 3 adds rows 1, 2 and 3.
void ColorsMapService::Handler::EnsureContainer(int index) {
  if (static_cast<int>(colors_.size()) > index) return;
  while (static_cast<int>(colors_.size()) <= index)
    colors_.push_back(std::make_unique<ColorContainer>(*service_, engine::Color::Clear()));
  write_buffer_.resize(colors_.size(), engine::Color32{0, 0, 0, 0});
  y_length_ = static_cast<int>(colors_.size());
}

void ColorsMapService::Handler::KillAll() {
  for (auto& row : colors_) row->Kill();
}

// ---- service --------------------------------------------------------------

ColorsMapService::ColorsMapService() : texture_(Handler::CreateDefaultTexture()) {}

ColorsMapService::~ColorsMapService() { Dispose(); }

ColorsMapService::Handler& ColorsMapService::Create(std::shared_ptr<engine::Material> material) {
  if (!released_handlers_.empty()) {
    const int column = released_handlers_.back();
    released_handlers_.pop_back();
    Handler& reused = *handlers_[static_cast<std::size_t>(column)];
    reused.texture_ = texture_;
    reused.SetMaterial(std::move(material));
    return reused;
  }
  // A handler's column equals its index in handlers_, which the reuse path above relies on: the
  // third one gets column 2. Handlers are not erased singly, so the indices hold.
  handlers_.push_back(std::make_unique<Handler>(*this, static_cast<int>(handlers_.size()), std::move(material)));
  UpdateDelayed();
  return *handlers_.back();
}

// Call it once per Create: a second release would list the column twice, and two bottles would
// then be given the same handler.
void ColorsMapService::Release(Handler& handler) {
  released_handlers_.push_back(handler.XOffset());
  handler.Release();
}

void ColorsMapService::UpdateDelayed() {
  if (update_scheduled_ || !texture_) return;
  update_scheduled_ = true;
  scheduled_in_frame_ = engine::PlayerLoop::Current().time().frame_count();
  if (!flushing_) {
    flushing_ = true;
    FlushScheduledUpdates(lifetime_.Token()).Forget();
  }
}

engine::Task<> ColorsMapService::FlushScheduledUpdates(engine::CancellationToken token) {
  // One coroutine and one frame wait for the service's life: a pour asks
  // for a flush nearly every frame.
  engine::PeriodicDelay nextFrame(engine::PeriodicDelay::Frames{1}, token);
  const engine::Time& time = engine::PlayerLoop::Current().time();
  while (true) {
    co_await nextFrame.Next();
    // A request made in frame 10 is served here in frame 11 at the earliest, so further changes
    // made during frame 10 share that flush.
    if (update_scheduled_ && scheduled_in_frame_ < time.frame_count()) FlushAll();
  }
}

void ColorsMapService::FlushAll() {
  update_scheduled_ = false;
  bool wrote = false;
  // Flush stands left of the || so that it runs for each handler; the other way round, the first
  // one that wrote would keep the rest from writing.
  for (auto& handler : handlers_) wrote = handler->Flush() || wrote;
  if (!wrote) return;
  texture_->Apply();
  UpdateTextures();
}

void ColorsMapService::UpdateTextures() {
  for (auto& handler : handlers_) handler->UpdateTextures();
}

void ColorsMapService::Dispose() {
  // The flush loop is cancelled first, then the handlers stop their tweens and drop the texture
  // before it is destroyed. References from Create end here. A later run, as from the destructor,
  // finds empty lists and no texture.
  lifetime_.Cancel();
  for (auto& handler : handlers_) handler->Dispose();
  released_handlers_.clear();
  handlers_.clear();
  if (texture_) texture_->Destroy();
  texture_.reset();
  update_scheduled_ = false;
}

}  // namespace puzzle
