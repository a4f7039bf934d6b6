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

// A mediator that serves one receiver and hands its models to a processor;
// other senders and empty models are ignored.
class CreativeReceiverMediator : public IMediator<std::shared_ptr<CreativeModel>> {
 protected:
  CreativeReceiverMediator(const ICreativeReceiver& receiver, std::shared_ptr<CreativeProcessor> creativeProcessor)
      : creativeReceiver_(&receiver), creativeProcessor_(std::move(creativeProcessor)) {}

  // `mediator`, registered with `receiver`: a mediator cannot hand itself
  // over while it is being built.
  template <class Mediator>
  static std::shared_ptr<Mediator> RegisteredWith(ICreativeReceiver& receiver, std::shared_ptr<Mediator> mediator) {
    receiver.SetCreativeModelReceivedMediator(mediator);
    return mediator;
  }
  // The announced model when the served receiver sent one; null otherwise.
  [[nodiscard]] std::shared_ptr<CreativeModel> FromReceiver(
      const void* sender, const std::optional<std::shared_ptr<CreativeModel>>& value) const {
    return sender == creativeReceiver_ && value ? *value : nullptr;
  }
  void StartProcessing(std::shared_ptr<CreativeModel> model) const {
    creativeProcessor_->ProcessCreativeModel(std::move(model));
  }

 private:
  const void* creativeReceiver_;  // identity only
  std::shared_ptr<CreativeProcessor> creativeProcessor_;
};

// Raises CreativeModelReceived, then starts the model's processing.
class CreativeModelReceivedMediator final : public CreativeReceiverMediator {
 public:
  static std::shared_ptr<CreativeModelReceivedMediator> For(ICreativeReceiver& receiver,
                                                            std::shared_ptr<CreativeProcessor> creativeProcessor);

  void Notify(const void* sender, const std::optional<std::shared_ptr<CreativeModel>>& value) override;

  engine::Event<CreativeModel&> CreativeModelReceived;

 private:
  using CreativeReceiverMediator::CreativeReceiverMediator;
};

// Starts the model's processing, announcing nothing.
class CreativeModelReceivedProcessorMediator final : public CreativeReceiverMediator {
 public:
  static std::shared_ptr<CreativeModelReceivedProcessorMediator> For(
      ICreativeReceiver& receiver, std::shared_ptr<CreativeProcessor> creativeProcessor);

  void Notify(const void* sender, const std::optional<std::shared_ptr<CreativeModel>>& value) override;

 private:
  using CreativeReceiverMediator::CreativeReceiverMediator;
};

}  // namespace Calmorren::LiveOps
