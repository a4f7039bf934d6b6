#include <gtest/gtest.h>

#include "liveops/events/events_current_received_mediator.h"
#include "liveops/events/open_chest_requests.h"

namespace Calmorren::LiveOps {
namespace {

EventsCurrentResponse WithEvent(std::int32_t id) {
  EventModel event;
  event.Id = id;
  return {std::vector<EventModel>{event}, std::nullopt};
}

TEST(EventsCurrentReceivedMediatorTest, KeepsOnlyWhatItsOwnReceiverAnnounces) {
  // A receiver that is not its object's first base: the announcement must
  // name the receiver, not the whole object.
  OpenChestResponseDistributor distributor;
  const auto mediator = EventsCurrentReceivedMediator::For(distributor);
  EXPECT_FALSE(mediator->EventsCurrentResponse());

  distributor.Distribute(WithEvent(1));
  ASSERT_TRUE(mediator->EventsCurrentResponse());
  EXPECT_EQ(mediator->EventsCurrentResponse()->events->at(0).Id, 1);

  OpenChestResponseDistributor stranger;
  mediator->Notify(&stranger, WithEvent(2));
  EXPECT_EQ(mediator->EventsCurrentResponse()->events->at(0).Id, 1);

  distributor.Distribute(std::nullopt);
  EXPECT_FALSE(mediator->EventsCurrentResponse());
}

}  // namespace
}  // namespace Calmorren::LiveOps
