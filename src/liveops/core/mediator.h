#pragma once

#include <optional>

namespace Calmorren::LiveOps {

// Hands the latest reply of a request handler or distributor (the sender)
// to whoever waits for it; none is a reply without data.
template <class T>
class IMediator {
 public:
  virtual ~IMediator() = default;
  virtual void Notify(const void* sender, const std::optional<T>& value) = 0;
};

}  // namespace Calmorren::LiveOps
