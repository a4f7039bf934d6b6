#include "app/sandbox/puzzle_bot.h"

#include "app/sandbox/level_session.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "puzzle/controllers/task_sequence.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/model/move_color_bottles_rules.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace sandbox {
namespace {

// A bottle with steps still queued is not settled even when nothing blocks
// it now: a hidden layer's reveal waits a moment after the pour before it
// blocks the bottle, and a tap in that gap would be refused.
bool IsSettled(const LevelSession& session, int index) {
  const auto presenter = session.Presenters().TryGetValue(index);
  return !presenter || !presenter->AnimationSequence() || !presenter->AnimationSequence()->IsRunning;
}

}  // namespace

PuzzleBot::PuzzleBot(engine::PlayerLoop& loop, const engine::Camera& camera, LevelSession& session, double frame)
    : loop_(loop), camera_(camera), session_(session), frame_(frame) {}

void PuzzleBot::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    loop_.StepFrame(frame_);
    ++frames_;
  }
}

bool PuzzleBot::Tap(int index) {
  const auto point = session_.TapPoint(index);
  if (!point) return false;
  const engine::Vector2 screen = camera_.WorldToScreenPoint(*point).xy();
  auto& input = loop_.Service<engine::Input>();
  input.QueuePointer(screen, true);
  Step();
  input.QueuePointer(screen, false);
  Step();
  return true;
}

bool PuzzleBot::CanPour(Pour pour) const {
  const auto source = session_.Bottles().TryGetValue(pour.first);
  const auto destination = session_.Bottles().TryGetValue(pour.second);
  return source && destination && pour.first != pour.second && source->IsAvailableForPop() &&
         destination->IsAvailableForPush() && IsSettled(session_, pour.first) && IsSettled(session_, pour.second) &&
         session_.TapPoint(pour.first) && session_.TapPoint(pour.second);
}

bool PuzzleBot::TryPour(Pour pour, int maxWaitFrames) {
  int waited = 0;
  const auto waitUntilPourable = [&] {
    for (; !CanPour(pour); ++waited) {
      if (waited >= maxWaitFrames) return false;
      Step();
    }
    return true;
  };
  // The destination can become busy while the source is being picked up
  // (a fill queued by an earlier pour starts); a tap on it then would be
  // refused and leave the source selected, so it is checked again.
  if (!waitUntilPourable() || !Tap(pour.first) || !waitUntilPourable()) return false;
  const std::size_t before = session_.Bottles().TryGetValue(pour.first)->Colors().size();
  const bool wasHidden = !session_.Bottles().TryGetValue(pour.first)->Colors().empty() &&
                         session_.Bottles().TryGetValue(pour.first)->Colors().back().IsHidden;
  if (!Tap(pour.second)) return false;
  // The model pours on the tap: a source that kept its layers (and had no
  // hidden top to reveal) means the tap was refused.
  const auto source = session_.Bottles().TryGetValue(pour.first);
  return !source || source->Colors().size() < before || wasHidden;
}

std::vector<PuzzleBot::Pour> PuzzleBot::ValidPours() const {
  std::vector<Pour> pours;
  for (const auto& [from, source] : session_.Bottles())
    for (const auto& [to, destination] : session_.Bottles())
      if (CanPour({from, to}) && puzzle::MoveColorBottlesEnoughSpaceRule::IsValid(*source, *destination) &&
          puzzle::MoveColorBottlesEqualsTopColorRule::IsValid(*source, *destination))
        pours.emplace_back(from, to);
  return pours;
}

bool PuzzleBot::Settle(int maxFrames) {
  for (int i = 0; i < maxFrames && session_.Tasks().IsAnyRunning(); ++i) Step();
  return !session_.Tasks().IsAnyRunning();
}

}  // namespace sandbox
