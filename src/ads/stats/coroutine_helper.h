#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/object_ref.h"

namespace engine {
class GameObject;
}

namespace ads {

// A timed routine: awaits on the frame loop and ends when its token is
// cancelled.
using Routine = std::function<engine::Task<>(engine::CancellationToken)>;

class ICoroutineHelper {
 public:
  virtual ~ICoroutineHelper() = default;
  virtual void Init() = 0;
  virtual void StartCoroutine(Routine routine) = 0;
  virtual void Dispose() = 0;
};

// Runs the ads SDK's timed routines on the scene object
// "CalmorrenAdsCoroutineHelper", kept across scene loads. Every routine is
// handed that object's destroy token, so Dispose (or the destructor) ends
// them all when the object goes, in that frame's destroy phase.
class CoroutineHelper final : public ICoroutineHelper {
 public:
  static constexpr const char* kObjectName = "CalmorrenAdsCoroutineHelper";

  CoroutineHelper() = default;
  CoroutineHelper(const CoroutineHelper&) = delete;
  CoroutineHelper& operator=(const CoroutineHelper&) = delete;
  ~CoroutineHelper() override { Dispose(); }

  // Creates the object; later calls do nothing.
  void Init() override;
  // Before Init, or after Dispose, the routine is not started.
  void StartCoroutine(Routine routine) override;
  void Dispose() override;

 private:
  engine::ObjectRef<engine::GameObject> object_;
};

}  // namespace ads
