#pragma once

namespace engine {

// One step of a playhead from `from` to `to` seconds. An authored moment
// (a burst, a signal) belongs to the step in which the playhead reaches or
// passes it; the first step of a run also owns the moment it starts on, so
// a moment at 0 is neither lost nor taken twice.
struct TimeWindow {
  double from = 0;
  double to = 0;
  bool includes_from = false;

  [[nodiscard]] constexpr bool Contains(double t) const {
    return (t > from || (includes_from && t == from)) && t <= to;
  }
};

}  // namespace engine
