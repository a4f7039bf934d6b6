#pragma once

#include <stdexcept>

namespace engine::di {

// A service could not be resolved: nothing registers the type, or its
// dependencies form a cycle. The message names the types involved.
class ResolutionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::di
