/*
 * Passes announced models from a receiver to the CreativeProcessor, through a mediator that first
 * tells its subscribers or one that stays silent. For creates a mediator and registers it with its
 * receiver at once; Notify then checks the sender through FromReceiver and starts the processing.
 */
#include "liveops/creatives/creative_model_received_mediator.h"

namespace Calmorren::LiveOps {

std::shared_ptr<CreativeModelReceivedMediator> CreativeModelReceivedMediator::For(
    ICreativeReceiver& receiver, std::shared_ptr<CreativeProcessor> creativeProcessor) {
  // Plain new, because the inherited constructor is not public and std::make_shared could not call
  // it.
  return RegisteredWith(receiver, std::shared_ptr<CreativeModelReceivedMediator>(
                                      new CreativeModelReceivedMediator(receiver, std::move(creativeProcessor))));
}

void CreativeModelReceivedMediator::Notify(const void* sender,
                                           const std::optional<std::shared_ptr<CreativeModel>>& value) {
  auto model = FromReceiver(sender, value);
  if (!model) return;
  // Subscribers get the model by reference before its processing starts, and the pointer is moved
  // away only afterwards.
  CreativeModelReceived.Raise(*model);
  StartProcessing(std::move(model));
}

std::shared_ptr<CreativeModelReceivedProcessorMediator> CreativeModelReceivedProcessorMediator::For(
    ICreativeReceiver& receiver, std::shared_ptr<CreativeProcessor> creativeProcessor) {
  return RegisteredWith(receiver,
                        std::shared_ptr<CreativeModelReceivedProcessorMediator>(
                            new CreativeModelReceivedProcessorMediator(receiver, std::move(creativeProcessor))));
}

void CreativeModelReceivedProcessorMediator::Notify(const void* sender,
                                                    const std::optional<std::shared_ptr<CreativeModel>>& value) {
  if (auto model = FromReceiver(sender, value)) StartProcessing(std::move(model));
}

}  // namespace Calmorren::LiveOps
