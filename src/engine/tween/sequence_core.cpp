/*
 * Plays tweens and callbacks from one time-sorted list. The list is built while the sequence is
 * still editable; after that the base class calls Render for each step, and MoveTo turns the time
 * into positions for the nested tweens. cycle_ and cursor_ hold where the last step stopped and so
 * decide which callbacks are still due.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/runtime/log.h"

namespace engine::tween::detail {

bool SequenceCore::Editable(const char* action) const {
  if (!started() && !nested() && !killed()) return true;
  Log::Warning(fmt::format("Tweens: cannot {} a sequence that has started, ended or gone into another", action));
  return false;
}

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
  if (!Editable("add to")) return false;
  if (!tween || tween.get() == this || tween->started() || tween->nested() || tween->killed()) {
    Log::Warning("Tweens: only a tween that has not started and is in no sequence can go into a sequence");
    return false;
  }
  if (tween->loops < 0) Log::Warning("Tweens: an endless tween plays once inside a sequence");
  // Comes before FullDuration, which is infinite while loops is -1 and would make the timeline
  // endless.
  tween->MarkNested();
  time = std::max(0.0, time);
  Place(Item{time, tween, nullptr});
  duration_ = std::max(duration_, time + tween->FullDuration());
  return true;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!Editable("add to")) return false;
  duration_ += std::max(0.0, seconds);
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
  if (!Editable("add to")) return false;
  Place(Item{duration_, nullptr, std::move(callback)});
  return true;
}

void SequenceCore::Place(Item item) {
  const auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                                   [](double time, const Item& other) { return time < other.time; });
  items_.insert(at, std::move(item));
}

void SequenceCore::Render(std::int64_t cycle, double local, bool backward) {
  if (cycle != cycle_) {
    if (cycle_ >= 0) {
      // A step can jump over a cycle's end, so the rest of the old pass plays first: going from
      // 1.9 to 2.1 on a 2 s timeline still runs a callback at 1.95.
      MoveTo(pass_backward_ ? 0 : duration_);  // finish the pass under way
      if (killed()) return;
      if (loop_type == LoopType::Restart) MoveTo(0);
      if (killed()) return;
    }
    cycle_ = cycle;
    // Puts the cursor before time 0, so callbacks at 0 run again in the new pass.
    if (!backward) cursor_ = -1;
  }
  pass_backward_ = backward;
  MoveTo(local);
}

void SequenceCore::MoveTo(double time) {
  if (time >= cursor_) {
    for (const Item& item : items_) {
      if (killed()) return;
      if (item.time > time + kTimeEpsilon) break;
      if (item.callback) {
        if (cursor_ < item.time - kTimeEpsilon) item.callback();
        continue;
      }
      TweenCore& tween = *item.tween;
      const double local = std::clamp(time - item.time, 0.0, tween.FullDuration());
      // A tween that has not started already has position 0, so comparing positions alone would
      // not start it at its item time.
      if (!tween.killed() && (!tween.started() || local != tween.position())) tween.SetPosition(local);
    }
  } else {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      if (killed()) return;
      // Going back, callbacks are passed over, and a tween that has not started has no start value
      // to return to.
      if (!it->tween || !it->tween->started()) continue;
      TweenCore& tween = *it->tween;
      const double local = std::clamp(time - it->time, 0.0, tween.FullDuration());
      if (!tween.killed() && local != tween.position()) tween.SetPosition(local);
    }
  }
  cursor_ = time;
}

void SequenceCore::OnKilled() {
  for (const Item& item : items_)
    if (item.tween) item.tween->Kill(false);
}

}  // namespace engine::tween::detail
