/*
 * Drives the popup presenter with fake sources and a hand-stepped player loop, and counts the
 * popups that turn up in the scene. Creatives reach it in three ways: received through a module's
 * list or event, loaded as lasting creatives after a reply, or loaded from the piggy bank at
 * start. The tests find popups by searching the game objects and close them through their close
 * component, which covers the way from creative to scene and back. A presenter has to be started,
 * and its lobby condition has to hold for kSettleSeconds, before a popup is expected.
 */
#include "liveops/host/creative_popup_presenter.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/prefs/atomic_file.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "liveops/creatives/popup_elements.h"
#include "liveops/lasting/lasting_creative.h"

namespace Calmorren::LiveOps {
namespace {

// The authored coin sale's file.
class AuthoredFile final : public ILiveOpsFile {
 public:
  [[nodiscard]] bool Loaded() const override { return false; }
  // Opens the bundle from the source tree on every call and returns a task that is already
  // complete, so no frames are spent waiting for the file.
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadAsync(std::string name) override {
    const auto bundle = engine::AssetBundle::Open(engine::ReadWholeFile(
        std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops/files/win_offer.bundle"));
    return engine::Task<std::shared_ptr<const engine::ObjectTemplate>>::FromResult(bundle->LoadTemplate(name));
  }
  void Unload() override {}
};

class ReceivedCreatives final : public ICreativeModule {
 public:
  [[nodiscard]] const std::vector<std::shared_ptr<Creative>>& Creatives() const override { return creatives; }
  engine::Event<Creative&>& CreativeReceived() override { return received; }
  // The creative joins the list before the event is raised, so a handler finds it there too.
  // Without a subscriber the list alone carries it, which is how a creative received before Start
  // can still be shown.
  void Receive(std::int32_t id) {
    auto model = std::make_shared<CreativeModel>();
    model->Id = id;
    model->InternalName = "win_offer";
    creatives.push_back(std::make_shared<Creative>(std::move(model), std::make_shared<AuthoredFile>(),
                                                   Logging::LoggerFactory::Default()));
    received.Raise(*creatives.back());
  }
  std::vector<std::shared_ptr<Creative>> creatives;
  engine::Event<Creative&> received;
};

// Each load builds new items, with new creatives, of the same lasting
// creative, as every campaigns reply does.
class RepeatedLastingCreative final : public ILastingCreativeModule {
 public:
  engine::Task<LastingCreativeContainer::List> LoadLastingCreatives() override {
    ++loads;
    // Takes the first entry of `models`, which must be set and not empty. The item built from it
    // is also kept in `items`, so a test can inspect one that the presenter has already replaced.
    auto model = LastingCreativeModel::Read(models->front());
    auto item = std::make_shared<LastingCreative>(model);
    item->SetCreative(std::make_shared<Creative>(model->CreativeModel, std::make_shared<AuthoredFile>(),
                                                 Logging::LoggerFactory::Default()));
    items.push_back(item);
    co_return LastingCreativeContainer::List{item};
  }
  engine::Event<>& LastingCreativeModelsAvailable() override { return available; }
  [[nodiscard]] std::optional<std::vector<Json>> NewestLastingCreativeModels() const override { return models; }
  // A reply with the list `models`.
  void Reply() { available.Raise(); }

  std::optional<std::vector<Json>> models = std::vector<Json>{{{"id", 31},
                                                               {"instance_id", "weekend"},
                                                               {"creative", {{"internal_name", "win_offer"}}},
                                                               {"icon", {{"internal_name", "icon"}}}}};
  engine::Event<> available;
  int loads = 0;
  LastingCreativeContainer::List items;
};

// A piggy bank whose load gives its icon and its popup.
class LoadedPiggyBank final : public IPiggyBankCreativeModule {
 public:
  engine::Task<std::vector<std::shared_ptr<Creative>>> LoadPiggyBank() override {
    ++loads;
    std::vector<std::shared_ptr<Creative>> creatives;
    // Both creatives use the same template name, so only CreativeType can tell the presenter which
    // of them is a popup.
    for (const auto type : {ManifestCreativeType::PiggyIcon, ManifestCreativeType::Piggy}) {
      auto model = std::make_shared<CreativeModel>();
      model->InternalName = "win_offer";
      model->CreativeType = type;
      creatives.push_back(std::make_shared<Creative>(std::move(model), std::make_shared<AuthoredFile>(),
                                                     Logging::LoggerFactory::Default()));
    }
    co_return creatives;
  }
  int loads = 0;
};

class CreativePopupPresenterTest : public ::testing::Test {
 protected:
  CreativePopupPresenterTest() {
    loop_.Service<engine::World>();
    // Done before a presenter starts, since the popup templates are made of these component types.
    RegisterLiveOpsPopupComponentTypes();
    creatives_->Receive(1);  // before the presenter: still shown
  }
  // Turns seconds into frames of 0.1: Step(0.5) runs 5 frames and Step(3) runs 30. A remainder
  // below one frame is cut off.
  void Step(double seconds) { loop_.StepFrames(static_cast<int>(seconds * 10), 0.1); }
  // Looks at the live scene on each call. The pointers may not outlast a popup, so the tests ask
  // again after closing one and stepping.
  static std::vector<LiveOpsPopupComponent*> Shown() {
    return engine::GameObject::FindObjectsByType<LiveOpsPopupComponent>();
  }
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  std::shared_ptr<ReceivedCreatives> creatives_ = std::make_shared<ReceivedCreatives>();
  bool lobby_ = false;
  // Declared after creatives_ and lobby_ because members are initialised in this order and
  // creatives_ is read here. The lambda reads lobby_ on each call, so a test can open the lobby
  // after the start. The two null pointers leave out the lasting and piggy bank sources.
  CreativePopupPresenter presenter_{creatives_, nullptr, nullptr, [this] { return lobby_; }};
};

TEST_F(CreativePopupPresenterTest, ShowsEachCreativeOnceInTurnWhileTheLobbyHasSettled) {
  presenter_.Start();
  // Creative 1 was received before Start and is found in the list; this one comes in while the
  // presenter runs.
  creatives_->Receive(2);
  Step(2);
  EXPECT_TRUE(Shown().empty());  // not in the lobby

  lobby_ = true;
  Step(CreativePopupPresenter::kSettleSeconds / 2);
  EXPECT_TRUE(Shown().empty());  // the lobby has just opened
  // Half the settling time has passed already, so this brings it to one and a half times
  // kSettleSeconds, past the threshold.
  Step(CreativePopupPresenter::kSettleSeconds);
  ASSERT_EQ(Shown().size(), 1u);

  // The player closes it: the second one follows, and the first never again.
  Shown().front()->gameObject().GetComponentInChildren<CreativeCloseComponent>()->OnClose();
  Step(CreativePopupPresenter::kSettleSeconds + 0.5);
  ASSERT_EQ(Shown().size(), 1u);
  Shown().front()->gameObject().GetComponentInChildren<CreativeCloseComponent>()->OnClose();
  // Both creatives have had their turn; the longer wait would reveal one that came back.
  Step(3);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(CreativePopupPresenterTest, APopupItsSceneTookAwayCountsAsClosed) {
  int closed = 0;
  const auto onClosed = creatives_->creatives.front()->Closed.Subscribe([&](Creative&) { ++closed; });
  presenter_.Start();
  lobby_ = true;
  Step(CreativePopupPresenter::kSettleSeconds + 0.5);
  ASSERT_EQ(Shown().size(), 1u);
  // Destroys the object directly, without OnClose, so the presenter has to notice the loss by
  // itself and close the creative, exactly once.
  engine::Object::Destroy(&Shown().front()->gameObject());
  Step(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(CreativePopupPresenterTest, ALastingCreativeThatRepliesBringAgainIsShownOnce) {
  const auto lasting = std::make_shared<RepeatedLastingCreative>();
  // Gets an empty creative module of its own. The fixture's presenter_ is not started here, so
  // creative 1 cannot add to the count.
  CreativePopupPresenter presenter(std::make_shared<ReceivedCreatives>(), lasting, nullptr, [] { return true; });
  presenter.Start();
  int shown = 0;
  for (int reply = 0; reply < 3; ++reply) {
    // A new delivery each time, whose list reads otherwise.
    (*lasting->models)[0]["valid_to"] = 2'000'000'000 + reply;
    // valid_to is 2,000,000,000, then one and two seconds more, so each list differs from the last
    // and a load brings a new Creative object. The total stays at 1 only if the presenter knows
    // the lasting creative again by something other than the object.
    lasting->Reply();
    Step(CreativePopupPresenter::kSettleSeconds + 0.5);
    const auto popups = Shown();
    shown += static_cast<int>(popups.size());
    // Closes whatever is open, so a popup left over from this round is not counted again in the
    // next.
    for (auto* popup : popups) popup->gameObject().GetComponentInChildren<CreativeCloseComponent>()->OnClose();
    Step(0.5);
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(CreativePopupPresenterTest, RepliesWithTheSameLastingListLoadItOnceAndEachItemKeepsOneSubscription) {
  const auto lasting = std::make_shared<RepeatedLastingCreative>();
  // The lobby stays closed, so no popup is shown and only loads and subscriptions are observed.
  CreativePopupPresenter presenter(std::make_shared<ReceivedCreatives>(), lasting, nullptr, [] { return false; });
  presenter.Start();
  for (int reply = 0; reply < 5; ++reply) {
    lasting->Reply();
    Step(0.5);
  }
  EXPECT_EQ(lasting->loads, 1);
  (*lasting->models)[0]["icon"]["internal_name"] = "new_icon";
  // Two replies in a row with the same changed list: the first calls for a load, the second must
  // not add a third one.
  lasting->Reply();
  lasting->Reply();
  Step(0.5);
  EXPECT_EQ(lasting->loads, 2) << "a changed list is loaded, once";
  ASSERT_EQ(lasting->items.size(), 2u);
  // Each load built a new item. A handler left on the old one would keep answering for an item
  // that is no longer in use.
  EXPECT_EQ(lasting->items.front()->CreativeDisplayRequested.HandlerCount(), 0u) << "the replaced item is let go";
  EXPECT_EQ(lasting->items.back()->CreativeDisplayRequested.HandlerCount(), 1u);
}

TEST_F(CreativePopupPresenterTest, ThePiggyBanksPopupIsLoadedOnceAtStartAndShownWithoutItsIcon) {
  const auto piggy = std::make_shared<LoadedPiggyBank>();
  CreativePopupPresenter presenter(std::make_shared<ReceivedCreatives>(), nullptr, piggy, [] { return true; });
  presenter.Start();
  // Nothing but Start triggers the piggy bank's load; no reply is raised here.
  Step(CreativePopupPresenter::kSettleSeconds + 0.5);
  const auto popups = Shown();
  ASSERT_EQ(popups.size(), 1u);
  popups.front()->gameObject().GetComponentInChildren<CreativeCloseComponent>()->OnClose();
  // An icon queued as a popup would follow the closed one within this time.
  Step(3);
  EXPECT_TRUE(Shown().empty());  // the icon is not shown as a popup
  EXPECT_EQ(piggy->loads, 1);
}

}  // namespace
}  // namespace Calmorren::LiveOps
