#include "engine/animation/timeline_player.h"

#include <algorithm>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine {
namespace {

std::int64_t CurrentFrame() { return PlayerLoop::Current().time().frame_count(); }

}  // namespace

TimelinePlayer::TimelinePlayer(const TimelinePlayer& other) : ComponentBase(other), timeline_(other.timeline_) {}

// Waiters on a player that never woke (so never saw OnDestroy) end here.
TimelinePlayer::~TimelinePlayer() { EndRun(false); }

void TimelinePlayer::set_timeline(std::shared_ptr<const TimelineAsset> timeline) {
  Stop();
  timeline_ = std::move(timeline);
}

double TimelinePlayer::duration() const { return timeline_ ? timeline_->length() : 0.0; }

void TimelinePlayer::BindSignal(std::string name, std::function<void()> callback) {
  bindings_.emplace_back(std::move(name), std::move(callback));
}

void TimelinePlayer::Play() {
  if (playing_) return;
  if (!timeline_) {
    Log::Warning("TimelinePlayer on " + gameObject().name() + ": no timeline to play");
    return;
  }
  playing_ = true;
  end_.emplace();
  Rewind();
}

void TimelinePlayer::Stop() {
  time_ = 0;
  EndRun(false);
}

void TimelinePlayer::Rewind() {
  time_ = 0;
  first_step_ = true;
  ++jumps_;
  if (!playing_) return;
  // This frame's update does not move a playhead that just started.
  started_frame_ = CurrentFrame();
  Advance(0);
}

Task<> TimelinePlayer::WaitForEnd() const { return end_ ? end_->GetTask() : Task<>::CompletedTask(); }

void TimelinePlayer::Update() {
  if (!playing_ || CurrentFrame() == started_frame_) return;
  Advance(PlayerLoop::Current().time().delta_time());
}

void TimelinePlayer::OnDestroy() { EndRun(false); }

void TimelinePlayer::Advance(double seconds) {
  const double from = time_;
  time_ = std::min(from + seconds, duration());
  const std::uint64_t jump = jumps_;
  RaiseSignals({from, time_, first_step_});
  if (jumps_ != jump) return;  // a callback stopped, rewound or restarted the player
  first_step_ = false;
  if (time_ >= duration()) EndRun(true);
}

void TimelinePlayer::RaiseSignals(const TimeWindow& window) {
  // Callbacks may replace the timeline or bind more signals: hold what this
  // step walks.
  const auto timeline = timeline_;
  const std::uint64_t jump = jumps_;
  const std::size_t bound = bindings_.size();
  for (const SignalMarker& marker : timeline->signals()) {
    if (!window.Contains(marker.time)) continue;
    for (std::size_t i = 0; i < bound; ++i) {
      if (bindings_[i].first != marker.name) continue;
      const auto callback = bindings_[i].second;
      if (callback) callback();
      if (jumps_ != jump) return;
    }
  }
}

void TimelinePlayer::EndRun(bool reached_end) {
  playing_ = false;
  ++jumps_;
  if (!end_) return;
  // Waiters resume inside the call and may play again: take the source first.
  const TaskCompletionSource<> end = std::move(*end_);
  end_.reset();
  if (reached_end)
    end.TrySetResult();
  else
    end.TrySetCanceled();
}

}  // namespace engine
