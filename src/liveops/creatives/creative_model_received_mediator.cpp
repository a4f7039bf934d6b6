#include "liveops/creatives/creative_model_received_mediator.h"

namespace Calmorren::LiveOps {

std::shared_ptr<CreativeModelReceivedMediator> CreativeModelReceivedMediator::For(
    ICreativeReceiver& receiver, std::shared_ptr<CreativeProcessor> creativeProcessor) {
  auto mediator = std::shared_ptr<CreativeModelReceivedMediator>(
      new CreativeModelReceivedMediator(receiver, std::move(creativeProcessor)));
  receiver.SetCreativeModelReceivedMediator(mediator);
  return mediator;
}

void CreativeModelReceivedMediator::Notify(const void* sender,
                                           const std::optional<std::shared_ptr<CreativeModel>>& value) {
  if (sender != creativesRequestHandler_ || !value || !*value) return;
  CreativeModelReceived.Raise(**value);
  creativeProcessor_->ProcessCreativeModel(*value);
}

}  // namespace Calmorren::LiveOps
