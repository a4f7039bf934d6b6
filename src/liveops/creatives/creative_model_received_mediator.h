#pragma once

#include <memory>
#include <optional>

#include "engine/runtime/event.h"
#include "liveops/core/mediator.h"
#include "liveops/creatives/creative_model.h"
#include "liveops/creatives/creative_processor.h"

namespace Calmorren::LiveOps {

// Something that announces received creative models to one mediator,
// naming itself as the sender.
class ICreativeReceiver {
 public:
  virtual ~ICreativeReceiver() = default;
  virtual void SetCreativeModelReceivedMediator(
      std::shared_ptr<IMediator<std::shared_ptr<CreativeModel>>> mediator) = 0;
};

// Hands the models its receiver announces to the processor, raising
// CreativeModelReceived first; other senders and empty models are ignored.
class CreativeModelReceivedMediator final : public IMediator<std::shared_ptr<CreativeModel>> {
 public:
  // A mediator registered with `receiver`.
  static std::shared_ptr<CreativeModelReceivedMediator> For(ICreativeReceiver& receiver,
                                                            std::shared_ptr<CreativeProcessor> creativeProcessor);

  void Notify(const void* sender, const std::optional<std::shared_ptr<CreativeModel>>& value) override;

  engine::Event<CreativeModel&> CreativeModelReceived;

 private:
  CreativeModelReceivedMediator(const ICreativeReceiver& receiver, std::shared_ptr<CreativeProcessor> creativeProcessor)
      : creativesRequestHandler_(&receiver), creativeProcessor_(std::move(creativeProcessor)) {}

  const void* creativesRequestHandler_;  // identity only
  std::shared_ptr<CreativeProcessor> creativeProcessor_;
};

}  // namespace Calmorren::LiveOps
