#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/async/task.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/math.h"
#include "engine/tween/tween.h"

namespace puzzle {

// One small texture holds the liquid colours of every bottle of a level:
// column x is one bottle, row y its layer y (0 = bottom). Changes are
// collected and written together once per update step, so tweens on many
// rows of many bottles cost one upload a frame.
class ColorsMapService {
 public:
  class Handler;

  // The state of one row: its colour and the tween running on it.
  class ColorContainer {
   public:
    ColorContainer(ColorsMapService& service, engine::Color color) : service_(&service), color_(color) {}
    ~ColorContainer() { Kill(); }
    ColorContainer(const ColorContainer&) = delete;
    ColorContainer& operator=(const ColorContainer&) = delete;

    [[nodiscard]] engine::Color GetColor() const { return color_; }
    // Stores the colour, marks the row dirty and schedules a flush.
    void SetColor(engine::Color color);
    // Replaces the row's tween by one to `color` (default ease).
    engine::tween::Tween DoColor(engine::Color color, float duration);

    [[nodiscard]] bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }
    void Kill();

   private:
    ColorsMapService* service_;
    engine::Color color_;
    engine::tween::Tween tween_;
    bool dirty_ = false;
  };

  // One bottle's column.
  class Handler {
   public:
    Handler(ColorsMapService& service, int x_offset, std::shared_ptr<engine::Material> material);
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    // Grows texture and column to fit and sets every row; a column of the
    // same length keeps its running tweens.
    void SetColors(std::span<const engine::Color> colors);
    // Tweens the first colors.size() rows; neither texture nor column grows.
    void DoColors(std::span<const engine::Color> colors, float duration);
    void SetColor(int index, engine::Color color);
    engine::tween::Tween DoColor(int index, engine::Color color, float duration);
    // Stops every tween and empties the column; its texels keep their values.
    void ResetColors();
    void SetMaterial(std::shared_ptr<engine::Material> material);
    void Release();
    void Dispose();

    // Writes the column when a row is dirty; true when it wrote.
    bool Flush();
    // Binds the texture and its texel size to the material.
    void UpdateTextures();

    [[nodiscard]] int XOffset() const { return x_offset_; }
    [[nodiscard]] int rowCount() const { return static_cast<int>(colors_.size()); }
    [[nodiscard]] int yLength() const { return y_length_; }
    [[nodiscard]] const ColorContainer& row(int index) const { return *colors_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const std::shared_ptr<engine::Material>& material() const { return material_; }

    // A 1×1 point-filtered texture as the map starts.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> CreateDefaultTexture();

   private:
    friend class ColorsMapService;
    void EnsureTextureSize(int rows);
    void EnsureContainers(std::span<const engine::Color> colors);
    void EnsureContainer(int index);
    void KillAll();

    ColorsMapService* service_;
    int x_offset_;
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<engine::Texture2D> texture_;
    std::vector<std::unique_ptr<ColorContainer>> colors_;  // stable rows: tweens point at them
    std::vector<engine::Color32> write_buffer_;
    int y_length_ = 0;
  };

  ColorsMapService();
  ~ColorsMapService();
  ColorsMapService(const ColorsMapService&) = delete;
  ColorsMapService& operator=(const ColorsMapService&) = delete;

  // A column for one bottle: the most recently released one, else a new one.
  Handler& Create(std::shared_ptr<engine::Material> material);
  void Release(Handler& handler);
  // Schedules one flush on the next update step (none while one is pending).
  void UpdateDelayed();
  void FlushAll();
  void UpdateTextures();
  void Dispose();

  [[nodiscard]] const std::shared_ptr<engine::Texture2D>& colorsMapTexture() const { return texture_; }
  [[nodiscard]] bool updateScheduled() const { return update_scheduled_; }
  [[nodiscard]] int handlerCount() const { return static_cast<int>(handlers_.size()); }

 private:
  // Flushes in the first frame after the one a flush was asked in, until
  // the service is disposed.
  engine::Task<> FlushScheduledUpdates(engine::CancellationToken token);

  std::shared_ptr<engine::Texture2D> texture_;
  std::vector<std::unique_ptr<Handler>> handlers_;
  std::vector<int> released_handlers_;
  bool update_scheduled_ = false;
  std::int64_t scheduled_in_frame_ = 0;
  bool flushing_ = false;
  engine::CancellationTokenSource lifetime_;
};

}  // namespace puzzle
