#pragma once

namespace foundation {

// Something a pool can hand out again once it has been reset.
class IReusable {
 public:
  virtual ~IReusable() = default;
  virtual void PrepareForReuse() = 0;
};

}  // namespace foundation
