/*
 * Checks that one popup factory serves the campaign, lasting and piggy bank modules alike, whether
 * it is given in the options or registered by default. A shared helper starts the facade against
 * the loopback backend, waits for the creatives, and shows and closes one of each module in a
 * fixed order. The tests then compare the popups it returns with those the factory recorded, or
 * look at the factory in the locator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "liveops/creatives/creative_installers.h"
#include "liveops/creatives/creative_instantiate_prefab_factory.h"
#include "liveops/creatives/creatives_fixture.h"
#include "liveops/lasting/lasting_creative_module.h"
#include "liveops/piggy/piggy_bank_creative_module.h"

namespace Calmorren::LiveOps::testing {
namespace {

// Makes popups as the creatives' own factory does and remembers each one.
class RecordingInstantiatePrefabFactory final : public ICreativeInstantiatePrefabFactory {
 public:
  // Leaves the making to the real factory and notes each popup's address in the order of the
  // calls. The interface method is const, hence the mutable list.
  LiveOpsPopupComponent& InstantiatePrefab(const engine::ObjectTemplate& popupTemplate) const override {
    LiveOpsPopupComponent& popup = inner_.InstantiatePrefab(popupTemplate);
    made.push_back(&popup);
    return popup;
  }
  // For comparing addresses only: the helper closes each creative before a test reads this list,
  // so the pointers must not be followed.
  mutable std::vector<const LiveOpsPopupComponent*> made;

 private:
  CreativeInstantiatePrefabFactory inner_;
};

// The game's creative modules over the loopback server's creatives.
class InstantiatePrefabFactoryTest : public CreativesTest {
 protected:
  // A creative of each module shown and closed: the campaign creative, the
  // lasting creative's popup and the piggy bank's popup.
  std::vector<const LiveOpsPopupComponent*> ShowOneOfEachModule(
      std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory) {
    backend_.live_ops().ServeInitCreatives(true);
    auto options = Options();
    // May be null, in which case the creatives' own factory ends up in the locator, as the second
    // test shows.
    options.instantiatePrefabFactory = std::move(instantiatePrefabFactory);
    options.installers = CreativeDeliveryInstallers();
    options.installers.push_back(std::make_shared<LastingCreativeModuleInstaller>());
    options.installers.push_back(std::make_shared<PiggyBankCreativeModuleInstaller>());
    liveOps_ = Make(std::move(options));
    const auto& locator = liveOps_->Locator();
    const auto campaigns = locator.GetService<ICreativeModule>();
    const auto lastingModule = locator.GetService<ILastingCreativeModule>();
    bool lastingAvailable = false;
    // Subscribed before Init, since an event raised earlier would be missed and the wait below
    // would run out.
    const auto onAvailable =
        lastingModule->LastingCreativeModelsAvailable().Subscribe([&] { lastingAvailable = true; });
    liveOps_->Init().Forget();
    EXPECT_TRUE(Pump([&] { return !campaigns->Creatives().empty() && lastingAvailable; }, 0.1));
    std::vector<std::shared_ptr<Creative>> creatives;
    if (!campaigns->Creatives().empty()) creatives.push_back(campaigns->Creatives().front());
    const auto lasting = lastingModule->LoadLastingCreatives();
    EXPECT_TRUE(Pump([&] { return lasting.IsCompleted(); }, 0.1));
    EXPECT_FALSE(lasting.Result().empty()) << "no lasting creative";
    // A failed EXPECT does not leave the function, so the list is tested again before front() is
    // called. A fatal ASSERT cannot be used here, because the function returns a value.
    if (!lasting.Result().empty()) creatives.push_back(lasting.Result().front()->Creative());
    const auto piggy = locator.GetService<IPiggyBankCreativeModule>()->LoadPiggyBank();
    EXPECT_TRUE(Pump([&] { return piggy.IsCompleted(); }, 0.1));
    EXPECT_FALSE(piggy.Result().empty()) << "no piggy bank";
    // The piggy bank's load gives a list, and its last entry is the one taken as the popup.
    if (!piggy.Result().empty()) creatives.push_back(piggy.Result().back());

    std::vector<const LiveOpsPopupComponent*> popups;
    for (const auto& creative : creatives) {
      auto show = creative->ShowPopupAsync();
      EXPECT_TRUE(Pump([&] { return show.IsCompleted(); }, 0.1));
      // A show that failed or gave no popup is left out, so the count falls short of the creatives
      // and the check after the loop reports it.
      if (show.IsCompletedSuccessfully() && show.Result()) popups.push_back(show.Result());
      creative->Close();
    }
    EXPECT_EQ(popups.size(), creatives.size());
    return popups;
  }

  // Kept as a member so that the tests can still ask its locator after the helper has returned.
  std::unique_ptr<LiveOps> liveOps_;
};

TEST_F(InstantiatePrefabFactoryTest, AFactoryGivenToTheFacadeMakesEveryModulesPopups) {
  const auto recording = std::make_shared<RecordingInstantiatePrefabFactory>();
  const auto popups = ShowOneOfEachModule(recording);
  EXPECT_EQ(liveOps_->Locator().GetService<const ICreativeInstantiatePrefabFactory>(), recording);
  ASSERT_EQ(popups.size(), 3u);
  // Equal addresses in equal order, campaign, lasting, piggy bank: each popup came from this
  // factory, and it made no others.
  EXPECT_EQ(recording->made, popups);
}

TEST_F(InstantiatePrefabFactoryTest, WithoutOneTheCreativesOwnFactoryIsRegisteredAndMakesThem) {
  EXPECT_EQ(ShowOneOfEachModule(nullptr).size(), 3u);
  const auto registered = liveOps_->Locator().GetService<const ICreativeInstantiatePrefabFactory>();
  // The cast gives null for a factory of another type, and also when none is registered.
  EXPECT_NE(dynamic_cast<const CreativeInstantiatePrefabFactory*>(registered.get()), nullptr);
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
