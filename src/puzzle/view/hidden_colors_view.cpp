/*
 * Creates, moves, fades and removes the marks over hidden layers. Initialize fills a list ordered
 * from the bottom slot up, and the other methods rely on that order: moving pairs marks with
 * hidden layers in turn, and removal takes from the back. Entries may have gone null, so each use
 * tests them first.
 */
#include "puzzle/view/hidden_colors_view.h"

#include <algorithm>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "puzzle/view/sprite_alpha.h"

namespace puzzle {

engine::Vector3 HiddenColorsView::SlotLocalPosition(int index) const {
  // Goes through world space, because the segment bounds belong to the water view and the marks
  // are children of this object.
  engine::Vector3 local =
      transform().InverseTransformPoint(waterView->GetSegmentBounds(index, current_capacity_).center);
  local.z = kMarkDepth;
  return local;
}

void HiddenColorsView::Initialize(int amount, int capacity) {
  current_capacity_ = capacity;
  // With capacity 4, an amount of 5 gives 3 marks; capacity 0 gives none.
  const int marks = std::clamp(amount, 0, std::max(capacity - 1, 0));
  // Stored before the reference check, so the amount is known even when no marks can be created.
  current_amount_ = marks;
  if (!questionTemplate || !waterView) return;
  for (int i = 0; i < marks; ++i) {
    auto* mark = engine::GameObject::Instantiate(*questionTemplate, &transform());
    mark->gameObject().SetActive(true);
    mark->transform().set_localPosition(SlotLocalPosition(i));
    question_instances_.emplace_back(mark);
  }
}

void HiddenColorsView::MoveToIndices(std::span<const BottleColorModel> layers, float duration) {
  std::size_t k = 0;
  for (const BottleColorModel& layer : layers) {
    if (k >= question_instances_.size()) break;
    if (!layer.IsHidden) continue;
    // The index advances even for a null mark, so the following marks still pair with their own
    // layers.
    engine::SpriteRenderer* mark = question_instances_[k++].get();
    if (mark == nullptr) continue;
    const engine::Vector3 to = SlotLocalPosition(layer.Index);
    engine::Transform* mark_transform = &mark->transform();
    // The jump happens while the mark is fully transparent: with a duration of 0.4 it fades out
    // for 0.2, moves, then fades in for 0.2.
    engine::tween::Sequence::Create()
        .Append(puzzle::DoFade(*mark, 0, duration / 2))
        .AppendCallback([mark_transform, to] { mark_transform->set_localPosition(to); })
        .Append(puzzle::DoFade(*mark, 1, duration / 2))
        .SetLink(mark->gameObject());
  }
}

engine::Task<> HiddenColorsView::PlayAnimationRemoveHiddenColors(int amount) {
  for (int i = 0; i < amount && !question_instances_.empty(); ++i) {
    --current_amount_;
    engine::SpriteRenderer* mark = question_instances_.back().get();
    // Dropped from the list before it shrinks, so a later fade or move no longer touches this
    // mark.
    question_instances_.pop_back();
    if (mark != nullptr)
      engine::tween::Scale(mark->transform(), {0, 0, 0}, kRemoveDuration).SetEase(engine::tween::Ease::InBack);
  }
  // The marks shrink together, so one delay covers them whatever the amount.
  co_await engine::Delay(kRemoveDuration);
}

engine::tween::Sequence HiddenColorsView::DoFade(float alpha, float duration) {
  auto sequence = engine::tween::Sequence::Create()
                      .SetId(engine::tween::TweenId::Of<HiddenColorsView>())
                      .SetTarget(this)
                      .SetLink(gameObject());
  // Inserting at time 0 runs the fades side by side, so the sequence lasts one duration, not one
  // per mark.
  for (const auto& mark : question_instances_)
    if (mark) sequence.Insert(0, puzzle::DoFade(*mark, alpha, duration));
  return sequence;
}

void HiddenColorsView::Dispose() {
  for (const auto& mark : question_instances_)
    if (mark) engine::Object::Destroy(&mark->gameObject());
  question_instances_.clear();
}

}  // namespace puzzle
