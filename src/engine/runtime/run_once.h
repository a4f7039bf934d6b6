#pragma once

namespace engine {

// Runs `first` the first time this call site is reached and never again, as
// a function-local static would. Each lambda has a type of its own, so each
// call site has its own flag: RunOnce([] { RegisterPrefabs(); });
template <class F>
void RunOnce(F first) {
  static const bool ran = (first(), true);
  (void)ran;
}

}  // namespace engine
