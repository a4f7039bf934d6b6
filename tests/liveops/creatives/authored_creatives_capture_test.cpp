/*
 * Opens three server-served creatives as popups over a dimmed lobby, saves one PNG of each and
 * checks chosen pixels of the result. The path is the same throughout: read a served JSON record
 * into a CreativeModel, open it by template name, save the picture, then compare named points with
 * expected colours. The points are fixed coordinates, so moving an element in an authored layout
 * means moving its point here too.
 */
#include "liveops/creatives/authored_capture_fixture.h"

namespace Calmorren::LiveOps::testing {
namespace {

TEST_F(AuthoredCreativesCaptureTest, TheCoinSaleOpensOverADimmedLobby) {
  ASSERT_TRUE(capture_.Ready());
  const auto model = CreativeModel::Read(Served("init_creatives.json").at(0));
  // A fatal assertion, because with no popup on screen the saved picture and the pixel checks
  // below would say nothing about the creative.
  ASSERT_NE(Open("win_offer", model), nullptr);
  capture_.Save("liveops_win_offer.png");

  ExpectDark(At(20, 880), "the dimmed lobby below the card");
  ExpectNear(At(60, 470), "#FFFFFF", "the card's surface");
  ExpectNear(At(150, 660), "#22C55E", "the buy button");
  ExpectNear(At(150, 684), "#15803D", "the buy button's bottom edge");
  ExpectNear(At(452, 182), "#3B82F6", "the close button");
  ExpectNear(At(395, 535), "#F43F5E", "the sale badge");
  ExpectNear(At(170, 535), "#FACC15", "the coin");
  ExpectDark(At(100, 422), "the banner's night sky");
}

TEST_F(AuthoredCreativesCaptureTest, TheWeekendEventOpensOverADimmedLobby) {
  ASSERT_TRUE(capture_.Ready());
  const auto lasting = Served("init_lasting_creatives.json").at(0);
  // A lasting record wraps its creative under the "creative" key, while the entries of
  // init_creatives.json are read directly.
  const auto model = CreativeModel::Read(lasting.at("creative"));
  ASSERT_NE(Open("lasting_offer", model), nullptr);
  capture_.Save("liveops_lasting_offer.png");

  ExpectDark(At(20, 880), "the dimmed lobby below the card");
  ExpectNear(At(60, 480), "#FFFFFF", "the card's surface");
  ExpectNear(At(190, 274), "#F59E0B", "the event's time ribbon");
  ExpectNear(At(270, 435), "#FACC15", "the coin");
  ExpectNear(At(150, 654), "#22C55E", "the play button");
  ExpectNear(At(452, 252), "#3B82F6", "the close button");
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing

namespace Calmorren::LiveOps::testing {
namespace {

TEST_F(AuthoredCreativesCaptureTest, TheCoinRoadOffersItsCurrentPackAndLocksTheOthers) {
  ASSERT_TRUE(capture_.Ready());
  auto model = CreativeModel::Read(Served("init_creatives.json").at(1));
  // The position is set before Open, so the popup is built from the changed model. The cast must
  // name the value type that the "offers" layout really holds, since its result is used without a
  // null check.
  LayoutAs<SequentialOffersLayoutValue>(model->FindLayout("offers").get())->Value().currentPosition = 4;
  ASSERT_NE(Open("sequential_offer", model), nullptr);
  capture_.Save("liveops_sequential_offer.png");

  ExpectDark(At(20, 900), "the dimmed lobby below the card");
  ExpectNear(At(60, 740), "#FFFFFF", "the card's surface");
  ExpectNear(At(345, 540), "#22C55E", "the second pack's buy button, the current one");
  ExpectNear(At(160, 525), "#FACC15", "the current pack's coin");
  const auto locked = At(345, 405);
  // The full button colour #22C55E has a red of only 34, so a red above 100 shows that it is
  // faded. Green must still exceed red, which a plain grey or white pixel would fail.
  EXPECT_GT(locked.r, 100) << "the first pack's button is faded";
  EXPECT_GT(locked.g, locked.r) << "and still green";
  ExpectNear(At(452, 222), "#3B82F6", "the close button");
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
