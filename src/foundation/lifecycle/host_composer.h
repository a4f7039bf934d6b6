#pragma once

namespace Calmorren::Host::Builder {

// A composer builds its package's services when made; the host then calls
// Initialize on every composer in creation order.
class IHostComposer {
 public:
  virtual ~IHostComposer() = default;
  virtual void Initialize() {}
};

class IHost {
 public:
  virtual ~IHost() = default;
  virtual void Initialize() = 0;
};

class IHostBuilder {
 public:
  virtual ~IHostBuilder() = default;
};

}  // namespace Calmorren::Host::Builder
