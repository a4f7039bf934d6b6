/*
 * Pours one bottle into another. The setters supply target, colour and levels, then Play flies the
 * bottle over, tilts it while its own level falls, and brings it back. StartPour and EndPour run
 * beside it to switch the stream and the receiver's particles, and Update keeps those particles on
 * the surface. Play sets the receiver's fill duration but does not start its fill.
 */
#include "puzzle/animation/bottle_water_pour_animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/awaitables.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_completion.h"
#include "engine/ui/screen.h"

namespace puzzle {

// This is the level left in the pouring bottle, since Play hands it to waterFillAnimation. The
// segment count also sets the fill time.
BottleWaterPourAnimation& BottleWaterPourAnimation::SetTargetFillAmount(float amount, int segments) {
  target_fill_amount_ = amount;
  segment_count_ = segments;
  return *this;
}

// Call this before SetLiquidColor, which passes the colour to the receiver's droplets only if one
// is set.
BottleWaterPourAnimation& BottleWaterPourAnimation::SetTargetWaterFillAnimation(BottleWaterFillAnimation& fill) {
  target_fill_ = &fill;
  return *this;
}

BottleWaterPourAnimation& BottleWaterPourAnimation::SetStartPosition(engine::Vector3 position) {
  start_position_ = position;
  return *this;
}

BottleWaterPourAnimation& BottleWaterPourAnimation::SetSfxCallback(std::function<void()> callback) {
  sfx_callback_ = std::move(callback);
  return *this;
}

// Stored in the parent's space because the flight uses local moves. With an unrotated, unscaled
// parent at x 2, world (5, 3, 1) becomes (3, 3, 0).
BottleWaterPourAnimation& BottleWaterPourAnimation::SetTargetPosition(engine::Vector3 world) {
  const engine::Transform* parent = transform().parent();
  engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  local.z = 0;
  target_position_ = local;
  return *this;
}

BottleWaterPourAnimation& BottleWaterPourAnimation::SetDestinationWaterSurface(
    engine::Transform& root, std::function<engine::Vector3()> surface) {
  target_root_ = &root;
  get_water_surface_position_ = std::move(surface);
  return *this;
}

BottleWaterPourAnimation& BottleWaterPourAnimation::SetLiquidColor(engine::Color color) {
  liquid_color_ = color;
  if (target_fill_) target_fill_->SetVFXColor(color);
  return *this;
}

// The tilt is interpolated between the empty and full angles and turned towards the point's side.
// With empty 90, full 40 and fill 0.5, a point at positive x gives -65 and one at negative x gives
// 65; x 0 counts as positive.
float BottleWaterPourAnimation::GetAngle(engine::Vector3 world_point, float fill) const {
  const engine::Vector3 local = waterView ? waterView->transform().InverseTransformPoint(world_point)
                                          : transform().InverseTransformPoint(world_point);
  const float side = local.x >= 0 ? 1.0f : -1.0f;
  return -side * (emptyPourAngle + engine::Clamp01(fill) * (fullPourAngle - emptyPourAngle));
}

// Sweeps the glass's corners through the tilt at the target position and returns the x correction,
// in the parent's units, that keeps them inside the safe area. It returns 0 without a camera or
// bottle sprite.
float BottleWaterPourAnimation::SafeAreaShift(float from_angle, float to_angle) const {
  engine::PlayerLoop& loop = engine::PlayerLoop::Current();
  const engine::Camera* camera = loop.Service<engine::RenderSystem>().main_camera();
  if (camera == nullptr || !bottleView || !bottleView->bottleSpriteRenderer) return 0;
  const engine::Rect safe = loop.Service<engine::Screen>().safeArea();
  const float left = camera->ScreenToWorldPoint({safe.x, safe.y, 0}).x;
  const float right = camera->ScreenToWorldPoint({safe.xMax(), safe.y, 0}).x;
  // The glass's corners about the pivot, which the root stands on now.
  const engine::Bounds glass = bottleView->bottleSpriteRenderer->bounds();
  const engine::Transform& root = transform();
  const engine::Transform* parent = root.parent();
  float lo = std::numeric_limits<float>::max();
  float hi = std::numeric_limits<float>::lowest();
  for (const float x : {glass.min().x, glass.max().x})
    for (const float y : {glass.min().y, glass.max().y}) {
      const engine::Vector3 corner = root.InverseTransformPoint({x, y, root.position().z});
      // The inverse transform removed the root's scale, but the offset from target_position_ is in
      // parent space, so the scale is put back.
      const engine::Vector3 scaled{corner.x * root.localScale().x, corner.y * root.localScale().y, 0};
      // Every few degrees: a corner may reach furthest out between the ends.
      constexpr int kSteps = 16;
      for (int step = 0; step <= kSteps; ++step) {
        const float angle = engine::Lerp(from_angle, to_angle, static_cast<float>(step) / kSteps);
        const engine::Vector3 local = target_position_ + engine::Quaternion::Euler(0, 0, angle) * scaled;
        const float world = parent != nullptr ? parent->TransformPoint(local).x : local.x;
        lo = std::min(lo, world);
        hi = std::max(hi, world);
      }
    }
  // With a safe area from -5 to 5, a sweep from -6 to -1 gives a shift of 1. A sweep from -4 to 10
  // is too wide, so its centre 3 is moved to 0 by -3.
  float shift = 0;
  if (hi - lo > right - left)
    shift = (left + right) / 2 - (lo + hi) / 2;  // wider than the screen: centred
  else if (lo < left)
    shift = left - lo;
  else if (hi > right)
    shift = right - hi;
  // The shift was measured in world units: under a parent scaled by 2, a shift of 1 becomes 0.5.
  const float scale = parent != nullptr ? parent->lossyScale().x : 1.0f;
  return scale != 0 ? shift / scale : 0;
}

// Both points must be in the parent's space. Play asks for the outward time before the safe-area
// shift and the return time after it, so the two may differ.
float BottleWaterPourAnimation::Distance() const { return (target_position_ - start_position_).Length(); }

// The curve maps the segment count to a clamped factor between the two limits: 0.5 between 0.4 and
// 1.2 gives 0.8 s.
float BottleWaterPourAnimation::FillDuration() const {
  const float factor = engine::Clamp01(config.FillDurationDependsCount.Evaluate(static_cast<float>(segment_count_)));
  return config.FillDurationMin + (config.FillDurationMax - config.FillDurationMin) * factor;
}

float BottleWaterPourAnimation::PrepareDuration() const {
  return std::max(Distance() / config.PrepareSpeed, config.PrepareMinDuration);
}

float BottleWaterPourAnimation::ReturnDuration() const {
  return std::max(Distance() / config.ReturnSpeed, config.ReturnMinDuration);
}

void BottleWaterPourAnimation::SetClickActive(bool active) {
  if (clickHandler) clickHandler->SetActive(active);
}

// The token reaches the deselect, the fill and the stream's delays, but not the flights, so
// cancelling it does not halt the bottle in the air.
engine::Task<> BottleWaterPourAnimation::Play(engine::CancellationToken token) {
  namespace tw = engine::tween;
  const engine::ObjectRef<BottleWaterPourAnimation> self(this);  // the bottle may go while we wait
  is_pouring_ = false;
  if (pivotHandler) pivotHandler->ResetPivot();
  // The deselect's own move is off because it would pull against the flight below.
  if (deselectAnimation) deselectAnimation->SetUseMovement(false).SetUseLayer(true).Play(token).Forget();
  if (hiddenColorsView) hiddenColorsView->DoFade(0, 0.1f);
  SetClickActive(false);

  // One time for the level, the tilt and the receiver, so that they finish together.
  const float fill_time = FillDuration();
  if (waterFillAnimation) waterFillAnimation->SetDuration(fill_time);
  if (target_fill_) target_fill_->SetDuration(fill_time);
  const float prepare = PrepareDuration();
  // A bottle coming from the right pours to its left, so it turns about its left pivot.
  const bool use_left_pivot = start_position_.x > target_position_.x;
  engine::Transform* pivot =
      bottleView ? (use_left_pivot ? bottleView->leftLiquidPivot.get() : bottleView->rightLiquidPivot.get()) : nullptr;
  float start_angle = 0;
  float end_angle = 0;
  if (pivot != nullptr) {
    // Must precede SafeAreaShift, which measures the glass about the root as it stands after this
    // call.
    if (pivotHandler) pivotHandler->SetPivot(*pivot);
    const float current = waterView ? waterView->GetFillAmount() : 0;
    start_angle = GetAngle(pivot->position(), current);
    end_angle = GetAngle(pivot->position(), target_fill_amount_);
    // Next to the screen's edge the tilted bottle would leave it.
    target_position_.x += SafeAreaShift(start_angle, end_angle);
  }
  tw::LocalRotate(transform(), {0, 0, start_angle}, prepare).SetEase(config.PrepareRotationZEase);
  // Follows the deselect, whose last step sets the bottle layer.
  if (layerHandler) layerHandler->SetLayer(LayerHandler::kSelectionLayer, true);
  co_await tw::AwaitCompletion(
      tw::LocalMove(transform(), target_position_ + engine::Vector3{0, config.PrepareOffsetY, 0}, prepare)
          .SetEase(config.PrepareMoveEase)
          .SetLink(gameObject()));
  if (!self) co_return;

  if (auto sfx = std::exchange(sfx_callback_, nullptr)) sfx();
  StartPour(use_left_pivot, fill_time, token).Forget();
  tw::LocalMove(transform(), target_position_ + engine::Vector3{0, config.PourOffsetY, 0}, fill_time)
      .SetEase(config.PourOffsetEase)
      .SetLink(gameObject());
  tw::LocalRotate(transform(), {0, 0, end_angle}, fill_time);
  EndPour(fill_time, token).Forget();
  if (waterFillAnimation) {
    // The fill's layer handling is off, since it would drop the bottle behind the others before
    // the flight back.
    waterFillAnimation->UseLayers(false).SetFillAmount(target_fill_amount_, segment_count_);
    co_await waterFillAnimation->Play(token);
    if (!self) co_return;
  }

  const float back = ReturnDuration();
  // The pivot is reset first, so the turn and move home no longer use the pouring pivot.
  if (pivotHandler) pivotHandler->ResetPivot();
  tw::LocalRotate(transform(), {0, 0, 0}, back * config.ReturnRotationZDurationScale);
  co_await tw::AwaitCompletion(tw::LocalMove(transform(), start_position_, back * config.ReturnMoveDurationScale)
                                   .SetEase(tw::Ease::Linear)
                                   .SetLink(gameObject()));
  if (!self) co_return;
  if (hiddenColorsView) hiddenColorsView->DoFade(1, 0.1f);
  // Taps return only after landing, so the bottle cannot be picked up in flight.
  SetClickActive(true);
  if (layerHandler) layerHandler->SetLayer(LayerHandler::kBottleLayer, false);
  is_pouring_ = false;
}

// The flag and counter change before the delay, so waiters are released as the pour begins. The
// stream takes -1 for the left pivot and 1 for the right.
engine::Task<> BottleWaterPourAnimation::StartPour(bool use_left_pivot, float, engine::CancellationToken token) {
  is_pouring_ = true;
  ++started_pours_;
  if (pourLineView && get_water_surface_position_)
    pourLineView->DoStartPour(use_left_pivot ? -1.0f : 1.0f, get_water_surface_position_, liquid_color_,
                              config.PourStartDuration);
  if (target_fill_) target_fill_->SetVFXEmission(true);
  co_await engine::Delay(config.PourStartDuration, token);
}

engine::Task<> BottleWaterPourAnimation::EndPour(float fill_time, engine::CancellationToken token) {
  const engine::ObjectRef<BottleWaterPourAnimation> self(this);
  // The offset shifts the stream's end against the fill: 0.8 s with an offset of -0.1 ends it at
  // 0.7 s.
  co_await engine::Delay(fill_time + config.PourEndTimeOffset, token);
  if (!self) co_return;
  if (pourLineView && target_root_) pourLineView->DoEndPour(*target_root_, config.PourEndDuration);
  if (target_fill_) target_fill_->SetVFXEmission(false);
}

// The count catches a pour that began and finished before the waiter looked: queued at 2, it is
// released once the counter reads 3. A negative argument leaves only the flag, and a destroyed
// bottle also ends the wait.
engine::Task<> BottleWaterPourAnimation::WaitForStartPour(int started_pours_when_queued) {
  const engine::ObjectRef<BottleWaterPourAnimation> self(this);
  co_await engine::WaitUntil([self, started_pours_when_queued] {
    return !self || self->is_pouring_ ||
           (started_pours_when_queued >= 0 && self->started_pours_ > started_pours_when_queued);
  });
}

// The receiver's surface moves as it fills, so its particles are placed again on each call while
// the flag is set.
void BottleWaterPourAnimation::Update() {
  if (is_pouring_ && target_fill_) target_fill_->UpdateVFXPosition();
}

}  // namespace puzzle
