#pragma once

namespace engine::di {

// How many instances a registration makes.
enum class Lifetime {
  Singleton,  // one, held by the scope that holds the registration
  Scoped,     // one per scope that resolves it (each child scope gets its own)
  Transient,  // a new one on every resolution
};

}  // namespace engine::di
