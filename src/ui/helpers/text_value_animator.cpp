/*
 * Animates a number label by parsing its text as the start value and tweening whole numbers into
 * it, with the label as the tween's target so that the next count can kill the running one.
 */
#include "ui/helpers/text_value_animator.h"

#include <charconv>
#include <string>

#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace ui::helpers {
namespace {

// The whole text must be a number that fits an int: "120" gives 120, while "1,200", "12 pts" and
// an empty text give 0.
int ParseWhole(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void TextValueAnimator::Awake() {
  if (textMesh == nullptr) textMesh = GetComponent<engine::TextLabel>();
}

void TextValueAnimator::AnimateValue(int targetValue) {
  if (textMesh == nullptr) return;
  int value = ParseWhole(textMesh->text());
  engine::tween::KillTarget(textMesh);
  // The tween may outlive the label, so each step tests this reference instead of using the raw
  // pointer.
  const engine::ObjectRef<engine::TextLabel> label(textMesh);
  engine::tween::To([value] { return value; },
                    [label](int step) {
                      if (label) label->set_text(std::to_string(step));
                    },
                    targetValue, duration)
      .SetEase(animationCurve)
      .SetTarget(textMesh);
}

}  // namespace ui::helpers
