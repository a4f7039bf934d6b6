#pragma once

#include <memory>
#include <optional>

#include "liveops/api/events/event_models.h"
#include "liveops/core/mediator.h"

namespace Calmorren::LiveOps {

// Something that announces events replies to one mediator, naming itself
// as the sender.
class IEventsCurrentReceiver {
 public:
  virtual ~IEventsCurrentReceiver() = default;
  virtual void SetEventsCurrentReceivedMediator(std::shared_ptr<IMediator<EventsCurrentResponse>> mediator) = 0;
};

// Keeps the last events reply its receiver announced; other senders are
// ignored.
class EventsCurrentReceivedMediator final : public IMediator<EventsCurrentResponse> {
 public:
  // A mediator registered with `receiver`.
  static std::shared_ptr<EventsCurrentReceivedMediator> For(IEventsCurrentReceiver& receiver);

  void Notify(const void* sender, const std::optional<EventsCurrentResponse>& value) override {
    if (sender == receiver_) eventsCurrentResponse_ = value;
  }
  [[nodiscard]] const std::optional<EventsCurrentResponse>& EventsCurrentResponse() const {
    return eventsCurrentResponse_;
  }

 private:
  explicit EventsCurrentReceivedMediator(const IEventsCurrentReceiver& receiver) : receiver_(&receiver) {}

  const void* receiver_;  // identity only
  std::optional<::Calmorren::LiveOps::EventsCurrentResponse> eventsCurrentResponse_;
};

inline std::shared_ptr<EventsCurrentReceivedMediator> EventsCurrentReceivedMediator::For(
    IEventsCurrentReceiver& receiver) {
  auto mediator = std::shared_ptr<EventsCurrentReceivedMediator>(new EventsCurrentReceivedMediator(receiver));
  receiver.SetEventsCurrentReceivedMediator(mediator);
  return mediator;
}

}  // namespace Calmorren::LiveOps
