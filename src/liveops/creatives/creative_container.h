#pragma once

#include <memory>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/runtime/event.h"
#include "liveops/creatives/creative.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

class ICreativeContainer {
 public:
  virtual ~ICreativeContainer() = default;
  [[nodiscard]] virtual const std::vector<std::shared_ptr<Creative>>& Creatives() const = 0;
  virtual void EnqueueCreative(std::shared_ptr<Creative> creative) = 0;
  virtual void ReleaseCreative(const Creative& creative) = 0;
};

// The received creatives, announced as they arrive (a null one too, which
// is announced as none); a file is in use while one of them holds it.
class CreativeContainer : public ICreativeContainer, public ILiveOpsFilesInUse {
 public:
  [[nodiscard]] const std::vector<std::shared_ptr<Creative>>& Creatives() const override { return creatives_; }
  void EnqueueCreative(std::shared_ptr<Creative> creative) override;
  void ReleaseCreative(const Creative& creative) override;
  [[nodiscard]] bool IsFileUsed(const ILiveOpsFile& file) const override;

  engine::Event<Creative&> CreativeReceived;

 private:
  std::vector<std::shared_ptr<Creative>> creatives_;
};

// A container that waits for a number of creatives: Full() completes once
// that many were enqueued (nulls count), and Released is raised at each
// release that leaves it full and empty.
class LimitCreativeContainer final : public CreativeContainer {
 public:
  explicit LimitCreativeContainer(int creativesLimit) : creativesLimit_(creativesLimit) {}
  void EnqueueCreative(std::shared_ptr<Creative> creative) override;
  void ReleaseCreative(const Creative& creative) override;
  [[nodiscard]] bool IsFull() const { return actualCreativesAmount_ >= creativesLimit_; }
  [[nodiscard]] engine::Task<bool> ContainerFullTask() const { return containerFull_.GetTask(); }

  engine::Event<LimitCreativeContainer&> Released;

 private:
  int creativesLimit_;
  int actualCreativesAmount_ = 0;
  engine::TaskCompletionSource<bool> containerFull_;
};

}  // namespace Calmorren::LiveOps
