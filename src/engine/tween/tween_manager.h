#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/player_loop.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

namespace engine::tween {

namespace detail {
class TweenCore;
}

// Runs the tweens of one player loop (a loop service): every live tween and
// sequence advances once per frame in LoopPhase::Tweens, by the scaled delta
// or, when it ignores the time scale, by the unscaled one. A tween made
// during a frame first advances in that frame's Tweens phase; one made
// inside that phase, in the next frame.
//
// Capacity: room is kept for `tween_capacity` tweens and `sequence_capacity`
// sequences alive at once (400 and 200 unless set). Going beyond logs one
// warning and the room grows; nothing fails.
class TweenManager {
 public:
  static constexpr int kDefaultTweenCapacity = 400;
  static constexpr int kDefaultSequenceCapacity = 200;

  explicit TweenManager(PlayerLoop& loop);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void SetCapacity(int tweens, int sequences);
  [[nodiscard]] int tween_capacity() const { return tween_capacity_; }
  [[nodiscard]] int sequence_capacity() const { return sequence_capacity_; }

  // The ease of every tween made without one (Ease::Unset). Out Quad unless
  // set; Unset and Custom are refused.
  [[nodiscard]] Ease default_ease() const { return default_ease_; }
  void set_default_ease(Ease ease);

  // Tweens and sequences alive now, those inside sequences included.
  [[nodiscard]] int live_tweens() const { return live_tweens_; }
  [[nodiscard]] int live_sequences() const { return live_sequences_; }

  // Kills the top-level tweens and sequences of `target` that carry `id`
  // (with `complete`, each first jumps to its end); returns how many.
  int Kill(const void* target, const TweenId& id, bool complete = false);
  // The same for every id of `target`.
  int KillTarget(const void* target, bool complete = false);

  // Takes a new tween; the handles' factories call it.
  void Add(std::shared_ptr<detail::TweenCore> core);

 private:
  friend class detail::TweenCore;

  void Update();
  void Forget(const detail::TweenCore& core);
  void Grow();
  template <class Match>
  int KillWhere(const Match& match, bool complete);

  PlayerLoop& loop_;
  PlayerLoop::HandlerId handler_;
  std::vector<std::shared_ptr<detail::TweenCore>> cores_;
  bool updating_ = false;
  int live_tweens_ = 0;
  int live_sequences_ = 0;
  int tween_capacity_ = kDefaultTweenCapacity;
  int sequence_capacity_ = kDefaultSequenceCapacity;
  bool warned_ = false;
  Ease default_ease_ = Ease::OutQuad;
};

// Shortcuts to the current loop's manager.
inline int Kill(const void* target, const TweenId& id, bool complete = false) {
  return PlayerLoop::Current().Service<TweenManager>().Kill(target, id, complete);
}
inline int KillTarget(const void* target, bool complete = false) {
  return PlayerLoop::Current().Service<TweenManager>().KillTarget(target, complete);
}

}  // namespace engine::tween
