#pragma once

#include <memory>
#include <vector>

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

// The received creatives, announced as they arrive; a file is in use while
// one of them holds it.
class CreativeContainer final : public ICreativeContainer, public ILiveOpsFilesInUse {
 public:
  [[nodiscard]] const std::vector<std::shared_ptr<Creative>>& Creatives() const override { return creatives_; }
  void EnqueueCreative(std::shared_ptr<Creative> creative) override;
  void ReleaseCreative(const Creative& creative) override;
  [[nodiscard]] bool IsFileUsed(const ILiveOpsFile& file) const override;

  engine::Event<Creative&> CreativeReceived;

 private:
  std::vector<std::shared_ptr<Creative>> creatives_;
};

}  // namespace Calmorren::LiveOps
