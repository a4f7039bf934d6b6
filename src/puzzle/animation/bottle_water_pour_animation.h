#pragma once

#include <functional>

#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "puzzle/animation/animation_handler.h"
#include "puzzle/animation/bottle_animation_configs.h"
#include "puzzle/animation/bottle_deselect_animation.h"
#include "puzzle/animation/bottle_water_fill_animation.h"
#include "puzzle/view/bottle_view.h"
#include "puzzle/view/hidden_colors_view.h"
#include "puzzle/view/layer_handler.h"
#include "puzzle/view/pivot_handler.h"
#include "puzzle/view/pour_line_view.h"
#include "puzzle/view/water_view.h"

namespace puzzle {

// The source's side of a pour: it flies to the destination tilting about
// its lip, streams its liquid while its level sinks, and flies back.
class BottleWaterPourAnimation : public engine::ComponentBase<BottleWaterPourAnimation, AnimationHandler> {
 public:
  engine::ObjectRef<PivotHandler> pivotHandler;
  engine::ObjectRef<BottleView> bottleView;
  engine::ObjectRef<WaterView> waterView;
  engine::ObjectRef<HiddenColorsView> hiddenColorsView;
  // The object receiving the bottle's taps; off during the pour.
  engine::ObjectRef<engine::GameObject> clickHandler;
  engine::ObjectRef<BottleWaterFillAnimation> waterFillAnimation;
  engine::ObjectRef<BottleDeselectAnimation> deselectAnimation;
  engine::ObjectRef<PourLineView> pourLineView;
  engine::ObjectRef<LayerHandler> layerHandler;
  BottleWaterPourAnimationConfig config;
  float fullPourAngle = 100;
  float emptyPourAngle = 60;

  BottleWaterPourAnimation& SetTargetFillAmount(float amount, int segments);
  // Before SetLiquidColor, which passes the colour on to it.
  BottleWaterPourAnimation& SetTargetWaterFillAnimation(BottleWaterFillAnimation& fill);
  BottleWaterPourAnimation& SetStartPosition(engine::Vector3 position);
  // Played once when the pour phase begins, then forgotten.
  BottleWaterPourAnimation& SetSfxCallback(std::function<void()> callback);
  // A world point, kept in the parent's space with z = 0.
  BottleWaterPourAnimation& SetTargetPosition(engine::Vector3 world);
  BottleWaterPourAnimation& SetDestinationWaterSurface(engine::Transform& root,
                                                       std::function<engine::Vector3()> surface);
  BottleWaterPourAnimation& SetLiquidColor(engine::Color color);

  // The whole pour; completes when the bottle is back in its slot. The
  // token reaches the deselect and the stream's two timed waits only.
  engine::Task<> Play(engine::CancellationToken token) override;
  void Stop() override {}

  // Completes on the first frame on which the stream runs; with the number
  // of pours started when the wait was queued, also when a later pour has
  // started since (even one that is already over).
  engine::Task<> WaitForStartPour(int started_pours_when_queued = -1);
  [[nodiscard]] int startedPours() const { return started_pours_; }

  // Tilt in degrees toward the side of `world_point` for fill `fill`.
  [[nodiscard]] float GetAngle(engine::Vector3 world_point, float fill) const;
  [[nodiscard]] float FillDuration() const;
  [[nodiscard]] float PrepareDuration() const;
  [[nodiscard]] float ReturnDuration() const;

  [[nodiscard]] bool isPouring() const { return is_pouring_; }
  [[nodiscard]] engine::Vector3 targetPosition() const { return target_position_; }

  void Update() override;

 private:
  engine::Task<> StartPour(bool use_left_pivot, float fill_time, engine::CancellationToken token);
  engine::Task<> EndPour(float fill_time, engine::CancellationToken token);
  [[nodiscard]] float Distance() const;
  // How far (in the parent's x) the pour position must move for the glass,
  // turned by any angle from `from_angle` to `to_angle` about the pivot the
  // bottle now turns about, to stay inside the screen's safe area; 0
  // without a camera.
  [[nodiscard]] float SafeAreaShift(float from_angle, float to_angle) const;
  void SetClickActive(bool active);

  engine::ObjectRef<BottleWaterFillAnimation> target_fill_;
  float target_fill_amount_ = 0;
  int segment_count_ = 0;
  engine::Vector3 start_position_;
  engine::Vector3 target_position_;
  std::function<engine::Vector3()> get_water_surface_position_;
  engine::ObjectRef<engine::Transform> target_root_;
  std::function<void()> sfx_callback_;
  engine::Color liquid_color_ = engine::Color::White();
  bool is_pouring_ = false;
  int started_pours_ = 0;
};

}  // namespace puzzle
