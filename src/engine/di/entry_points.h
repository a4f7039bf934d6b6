#pragma once

#include <type_traits>

#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/runtime/cancellation.h"

// Entry points: services a scope creates as soon as it is built and then
// drives. A registration takes part when it is exposed as one of these
// interfaces (As<IStartable>(), AsImplementedInterfaces(), RegisterEntryPoint).
// Right after the build the scope calls, each kind in registration order:
// every Initialize, then every PostInitialize, then every Start, then every
// StartAsync; from the next update on it calls Tick each frame (Update
// phase) and LateTick (LateUpdate phase) until it is disposed.
namespace engine::di {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class IPostInitializable {
 public:
  virtual ~IPostInitializable() = default;
  virtual void PostInitialize() = 0;
};

class IStartable {
 public:
  virtual ~IStartable() = default;
  virtual void Start() = 0;
};

// Started without being awaited; the token is cancelled when the scope is
// disposed. A fault goes to the task library's unobserved-exception handler.
class IAsyncStartable {
 public:
  virtual ~IAsyncStartable() = default;
  virtual Task<> StartAsync(CancellationToken cancellation) = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

// Disposal needs no exposure: a scope disposes every IDisposable it made.
using engine::IDisposable;

template <class T>
inline constexpr bool kIsEntryPoint =
    std::is_base_of_v<IInitializable, T> || std::is_base_of_v<IPostInitializable, T> ||
    std::is_base_of_v<IStartable, T> || std::is_base_of_v<IAsyncStartable, T> || std::is_base_of_v<ITickable, T> ||
    std::is_base_of_v<ILateTickable, T>;

}  // namespace engine::di
