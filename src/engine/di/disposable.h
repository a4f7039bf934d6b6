#pragma once

namespace engine {

// Something that holds resources to release at a known moment rather than at
// destruction (a scope ending, a view going away). Dispose may be called more
// than once; later calls should do nothing.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace engine
