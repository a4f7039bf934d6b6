#pragma once

namespace Calmorren::LiveOps {

// Fills the part of a request record that one builder knows.
template <class T>
class IRequestBuilder {
 public:
  virtual ~IRequestBuilder() = default;
  virtual void Build(T& request) = 0;
};

}  // namespace Calmorren::LiveOps
