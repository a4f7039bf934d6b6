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

// The piggy bank's loads: each opens a container of two creatives that the
// next two arrivals fill, oldest open container first; arrivals with no
// open container are dropped.
class PiggyBankCreativeContainer final : public ICreativeContainer, public ILiveOpsFilesInUse {
 public:
  static constexpr int kPiggyCreativesAmount = 2;

  // The creatives of every open container, container by container.
  [[nodiscard]] const std::vector<std::shared_ptr<Creative>>& Creatives() const override;
  void EnqueueCreative(std::shared_ptr<Creative> creative) override;
  void ReleaseCreative(const Creative& creative) override;
  [[nodiscard]] bool IsFileUsed(const ILiveOpsFile& file) const override;
  // Completes once two creatives reached the new container: that container,
  // or an empty one when both were none (the request failed), in which case
  // it is closed at once. It also closes when its creatives are released.
  engine::Task<std::shared_ptr<CreativeContainer>> GetPiggyCreativeContainer();
  [[nodiscard]] std::size_t OpenContainers() const { return creativeContainers_.size(); }

 private:
  void Remove(const LimitCreativeContainer& container);

  std::vector<std::shared_ptr<LimitCreativeContainer>> creativeContainers_;
  std::vector<engine::Subscription> released_;
  mutable std::vector<std::shared_ptr<Creative>> creatives_;  // the view Creatives() returns
};

}  // namespace Calmorren::LiveOps
