#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/time_window.h"
#include "engine/animation/timeline_asset.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/runtime/component.h"

namespace engine {

// Plays a TimelineAsset on the loop's scaled time (LoopPhase::Update, from
// the frame after Play). Each signal marker is raised once per play-through,
// in time order, on the frame the playhead reaches it (a marker at 0 inside
// Play itself); the player stops at the timeline's length.
// Copies keep the timeline but not the signal bindings, which point at the
// original's objects, nor the playback.
class TimelinePlayer : public ComponentBase<TimelinePlayer> {
 public:
  TimelinePlayer() = default;
  TimelinePlayer(const TimelinePlayer& other);
  ~TimelinePlayer() override;

  [[nodiscard]] const std::shared_ptr<const TimelineAsset>& timeline() const { return timeline_; }
  // Stops what is playing.
  void set_timeline(std::shared_ptr<const TimelineAsset> timeline);
  // The timeline's length in seconds (0 without one).
  [[nodiscard]] double duration() const;
  [[nodiscard]] double time() const { return time_; }
  [[nodiscard]] bool isPlaying() const { return playing_; }

  // Calls `callback` whenever a marker named `name` is reached (several
  // callbacks of one name run in the order bound).
  void BindSignal(std::string name, std::function<void()> callback);

  // Plays from the start; does nothing while already playing.
  void Play();
  // Stops and goes back to the start.
  void Stop();
  // Goes back to the start, still playing if it was (markers are raised
  // again).
  void Rewind();

  // Completes when the current play-through reaches the end; cancelled when
  // it is stopped, its timeline replaced or the player destroyed first.
  // Complete at once when nothing plays.
  [[nodiscard]] Task<> WaitForEnd() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void StartRun();
  void Advance(double seconds);
  void RaiseSignals(const TimeWindow& window);
  void EndRun(bool reached_end);

  std::shared_ptr<const TimelineAsset> timeline_;
  std::vector<std::pair<std::string, std::function<void()>>> bindings_;
  bool playing_ = false;
  bool first_step_ = false;  // the next step owns the start of the timeline
  double time_ = 0;
  std::int64_t started_frame_ = -1;
  std::uint64_t jumps_ = 0;  // changes whenever the playhead jumps or stops
  std::optional<TaskCompletionSource<>> end_;
};

}  // namespace engine
