/*
 * Carries a bottle to its order in world space with one tween sequence: front layer, curved flight
 * to a point above the order, pause, orders layer, then a straight sink.
 */
#include "puzzle/animation/bottle_fly_to_order_animation.h"

#include <cmath>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_completion.h"

namespace puzzle {
namespace {

constexpr engine::Vector3 kUp{0, 1, 0};
constexpr int kPathResolution = 10;

float Distance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

engine::Task<> BottleFlyToOrderAnimation::Play(engine::CancellationToken token) {
  engine::Transform& bottle = transform();
  const engine::Vector3 start = bottle.position();
  const engine::Vector3 order = worldPosition_;
  const engine::Vector3 end = order + kUp * config.FlyToOrderAdditiveHeight;
  const float duration = config.FlightDuration(Distance(start, end));
  // Straight above the start, so a bottle level with its order flies straight.
  const engine::Vector3 control = start + kUp * (std::abs(end.y - start.y) * config.NormalizedPositionCurvature);
  // Without a view the height is 0 and the sink ends at the order position itself.
  const float height = bottleView ? bottleView->Bounds().size().y : 0.0f;

  // The callbacks capture this reference instead of the component, so they can still test it if
  // the component goes mid-flight.
  const engine::ObjectRef<LayerHandler> layers = layerHandler;
  auto sequence = engine::tween::Sequence::Create();
  sequence.AppendCallback([layers] {
    if (layers) layers->SetLayer(LayerHandler::kSelectionLayer, true);
  });
  // One point serves as both inner controls. Rising 8 units with curvature 0.5 puts it 4 above the
  // start.
  sequence.Append(engine::tween::BezierPath(bottle, control, control, end, duration, kPathResolution)
                      .SetEase(config.FlyToOrderEase));
  sequence.AppendInterval(config.PutToOrderDelay);
  sequence.AppendCallback([layers] {
    if (layers) layers->SetLayer(LayerHandler::kOrdersLayer, false);
  });
  sequence.Append(
      engine::tween::Move(bottle, order - kUp * height, config.PutToOrderDuration).SetEase(config.PutToOrderEase));
  co_await engine::tween::AwaitCompletion(sequence, token);
}

}  // namespace puzzle
