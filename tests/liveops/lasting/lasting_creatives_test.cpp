/*
 * Follows lasting creatives from a campaigns reply through the cache file and the container to
 * loaded items and their expiry. The fixture plays the server by handing replies to the
 * distributors, and moves frames and clock separately, so that each test decides when a download
 * finishes and when an item's time is over. The cache file lives in a scoped data folder, where a
 * second module can read what an earlier reply wrote. Further tests take the two containers and
 * the distributor on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/async/awaitables.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "liveops/creatives/creative_container.h"
#include "liveops/creatives/empty_live_ops_file.h"
#include "liveops/lasting/lasting_creative_model_compilers.h"
#include "liveops/lasting/lasting_creative_module.h"

namespace Calmorren::LiveOps {
namespace {

// By bundle URL: "none" gives no file, "hang" answers only when the fake
// goes away; any other a file, one frame later.
class FakeDownloader final : public ILiveOpsFileDownloader {
 public:
  // Ends the wait of a "hang" download, whose condition never becomes true by itself.
  ~FakeDownloader() override { gone_.Cancel(); }
  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override {
    const std::string url = model.DownloadAssetBundleModel.AssetBundleUrl;
    ++downloads;
    if (url == "hang") co_await engine::WaitUntil([] { return false; }, gone_.Token());
    co_await engine::NextFrame();
    if (url == "none") co_return nullptr;
    co_return std::make_shared<EmptyLiveOpsFile>();
  }
  int downloads = 0;

 private:
  engine::CancellationTokenSource gone_;
};

// Stands still until a test sets `now`, so stepping frames alone cannot make an item expire.
class ManualTime final : public ITime {
 public:
  [[nodiscard]] DateTime GetNowDataTime() const override { return now; }
  DateTime now{2025, 6, 1, 12, 0, 0, DateTimeKind::Utc};
};

// JSON of one part of an item, such as its popup, icon or shop creative. The URL selects what
// FakeDownloader does with it.
Json Part(const std::string& name, const std::string& url = "ok") {
  return {{"internal_name", name}, {"file", {{"asset_bundle", {{"manifest_url", "m"}, {"url", url}}}}}};
}

// An item of two parts, so loading it takes two downloads. `url` applies to the popup only, while
// the icon keeps the URL that succeeds. Without validTo the field is left out, which means the
// item has no end. Id 7 gives the instance id "lasting-7".
Json Lasting(std::uint32_t id, std::optional<std::int64_t> validTo, const std::string& url = "ok") {
  Json json{{"id", id},
            {"instance_id", "lasting-" + std::to_string(id)},
            {"config_ref", "ref"},
            {"lobby_position", "right"},
            {"creative", Part("popup", url)},
            {"icon", Part("icon")}};
  if (validTo) json["valid_to"] = *validTo;
  return json;
}

class LastingCreativesTest : public ::testing::Test {
 protected:
  LastingCreativesTest() {
    module_ = std::make_unique<LastingCreativeModule>(
        LastingCreativeModule::Services{Logging::LoggerFactory::Default(), downloader_, nullptr, nullptr,
                                        PopupServices{nullptr, nullptr, time_, nullptr}, nullptr},
        distributors_);
  }
  // With withList false the lasting list stays unset, which differs from a list that is there but
  // empty: an unset one does not replace the kept reply.
  void Distribute(const std::vector<Json>& lasting, bool withList = true) {
    LiveOpsCampaignsResponse response;
    response.CreativeModels = std::vector<Json>{};
    if (withList) response.LastingCreativeModels = lasting;
    for (const auto& distributor : distributors_) distributor->Distribute(response);
  }
  // Stops at the first frame that finds the task complete, so a test can look at the state right
  // after completion. If the task is still open after `frames` frames, the expectation fails.
  template <class T>
  T Await(const engine::Task<T>& task, int frames = 20) {
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) loop_.StepFrames(1, 0.1);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  // The count is in ten-millionths of a second, so the division gives whole seconds since 1970. A
  // span of minus 5 seconds gives a value 5 below the manual clock.
  std::int64_t Unix(TimeSpan fromNow) const {
    return (time_->now + fromNow - DateTime(1970, 1, 1)).count() / 10'000'000;
  }

  engine::testing::ScopedDataFolder folder_;
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  std::shared_ptr<ManualTime> time_ = std::make_shared<ManualTime>();
  std::shared_ptr<FakeDownloader> downloader_ = std::make_shared<FakeDownloader>();
  DistributorList<LiveOpsCampaignsResponse> distributors_;
  // Declared last and so destroyed first, while the downloader, the clock and the loop it works
  // with still exist.
  std::unique_ptr<LastingCreativeModule> module_;
};

TEST_F(LastingCreativesTest, EveryCampaignsReplyRewritesTheCacheFile) {
  const auto file = folder_.path() / "LiveOps" / "LastingCreatives.json";
  Distribute({Lasting(1, std::nullopt)});
  ASSERT_TRUE(std::filesystem::exists(file));
  Distribute({}, false);  // creatives only: the file follows, the kept reply does not
  // value() falls back to a null Json when the key is absent, so an absent list and a null one
  // both pass.
  EXPECT_EQ(Json::parse(engine::ReadWholeFile(file)).value("lasting_creatives", Json()), Json());
  // The file no longer holds the list, so this item can come only from the reply kept in memory.
  const auto loaded = Await(module_->LoadLastingCreatives());
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->Model().LobbyPosition, LobbyPosition::Right);
}

TEST_F(LastingCreativesTest, ALoadWithoutAnyReplyReadsTheFileAndMayBeEmpty) {
  EXPECT_TRUE(Await(module_->LoadLastingCreatives()).empty());
  Distribute({Lasting(4, std::nullopt)});
  // A new module of a later run reads what the file kept.
  DistributorList<LiveOpsCampaignsResponse> others;
  // Registers with a list of its own that receives no reply, so it has nothing in memory and must
  // turn to the file written through module_.
  LastingCreativeModule later({Logging::LoggerFactory::Default(), downloader_, nullptr, nullptr, {}, nullptr}, others);
  const auto loaded = Await(later.LoadLastingCreatives());
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->Id(), 4u);
  EXPECT_EQ(loaded[0]->Creative()->Model().InstanceId, "lasting-4");  // the identity reaches every part
  EXPECT_EQ(loaded[0]->Icon()->Id(), 4);
}

TEST_F(LastingCreativesTest, WatchesExpireItemsPastTheirEndAndSkipItemsWithoutOne) {
  using std::chrono::seconds;
  // One end five seconds in the past, no end at all, and one a minute ahead.
  Distribute({Lasting(1, Unix(-std::chrono::duration_cast<TimeSpan>(seconds(5)))), Lasting(2, std::nullopt),
              Lasting(3, Unix(std::chrono::duration_cast<TimeSpan>(seconds(60))))});
  const auto loaded = Await(module_->LoadLastingCreatives());
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_TRUE(loaded[0]->IsExpired());
  EXPECT_FALSE(loaded[1]->IsExpired());
  // Only item 3 still has a watch: item 1 is over already and item 2 has no end to wait for.
  EXPECT_EQ(module_->Expirations().LastingCreativeExpirations(), 1u);

  int expired = 0;
  const auto onExpired = loaded[2]->Expired.Subscribe([&](LastingCreative&) { ++expired; });
  // One second past item 3's end. The frames that follow let the watch see the new time, and
  // running three of them shows that it raises Expired only once.
  time_->now = time_->now + std::chrono::duration_cast<TimeSpan>(seconds(61));
  loop_.StepFrames(3, 0.1);
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(module_->Expirations().LastingCreativeExpirations(), 0u);
}

TEST_F(LastingCreativesTest, ClosingAnItemsPopupEndsItsWatchWithoutExpiring) {
  Distribute({Lasting(1, Unix(std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(60))))});
  const auto loaded = Await(module_->LoadLastingCreatives());
  ASSERT_EQ(loaded.size(), 1u);
  int expired = 0;
  const auto onExpired = loaded[0]->Expired.Subscribe([&](LastingCreative&) { ++expired; });
  loaded[0]->Creative()->Close();
  loop_.StepFrames(2, 0.1);
  EXPECT_EQ(module_->Expirations().LastingCreativeExpirations(), 0u);
  // Twice the item's 60 seconds, so a watch that had outlived the close would raise Expired in the
  // next frames.
  time_->now = time_->now + std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(120));
  loop_.StepFrames(2, 0.1);
  EXPECT_EQ(expired, 0);
  EXPECT_TRUE(module_->Container()->LastingCreatives()->empty());  // the whole item left with its popup
}

TEST_F(LastingCreativesTest, OverlappingLoadsAreServedOneAfterTheOther) {
  Distribute({Lasting(1, std::nullopt)});
  // Both loads are requested before a frame has run, so they truly overlap.
  const auto first = module_->LoadLastingCreatives();
  const auto second = module_->LoadLastingCreatives();
  EXPECT_EQ(Await(first).size(), 1u);
  EXPECT_FALSE(second.IsCompleted());  // it starts only after the first has completed
  EXPECT_EQ(Await(second).size(), 1u);
  // Two loads of one item with a popup and an icon: 2 x 2 = 4. The second load downloads again and
  // does not reuse the files of the first.
  EXPECT_EQ(downloader_->downloads, 4);
}

TEST_F(LastingCreativesTest, ALoadEndsWithWhatLoadedWhenAPartFailsOrNeverArrives) {
  // Item 2's popup comes back as null while its icon downloads normally. An item without all its
  // parts is dropped as a whole, and item 1 is not affected.
  Distribute({Lasting(1, std::nullopt), Lasting(2, std::nullopt, "none")});
  const auto failed = Await(module_->LoadLastingCreatives());
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0]->Id(), 1u);

  Distribute({Lasting(3, std::nullopt, "hang"), Lasting(4, std::nullopt)});
  const auto hanging = module_->LoadLastingCreatives();
  const auto next = module_->LoadLastingCreatives();
  // A frame now lasts a whole second. This stops one second short of the timeout, and the two
  // frames after it go past the limit.
  loop_.StepFrames(static_cast<int>(LastingCreativeModule::kLoadTimeout) - 1, 1.0);
  EXPECT_FALSE(hanging.IsCompleted());
  loop_.StepFrames(2, 1.0);
  ASSERT_TRUE(hanging.IsCompleted());
  EXPECT_TRUE(hanging.Result().empty());  // item 4 waits behind the hanging download
  EXPECT_FALSE(next.IsCompleted());       // and the next load is served after it
}

TEST(LastingCreativeContainerTest, RaisesBothEventsOnceEverySlotIsFilled) {
  engine::PlayerLoop loop;
  LastingCreativeContainer container;
  std::vector<std::string> events;
  const auto prepared = container.LastingCreativesPrepared.Subscribe(
      [&](const LastingCreativeContainer::List& list) { events.push_back("prepared " + std::to_string(list.size())); });
  const auto loaded = container.LastingCreativesLoaded.Subscribe(
      [&](const LastingCreativeContainer::List& list) { events.push_back("loaded " + std::to_string(list.size())); });
  // With no slots to fill there is nothing to wait for, so both events are raised within the call.
  container.EnqueueLastingCreatives({});
  EXPECT_EQ(events, (std::vector<std::string>{"prepared 0", "loaded 0"}));

  events.clear();
  Json withShop = Lasting(7, std::nullopt);
  withShop["shop_creative"] = Part("shop");
  const auto model = LastingCreativeModel::Read(withShop);
  LiveOpsLastingCreativeModelCompiler().CompileLastingCreativeModel(*model);
  // This model has three slots, icon, popup and shop creative, and the events hold back until each
  // one is filled.
  container.EnqueueLastingCreatives({model});
  auto& loggers = Logging::LoggerFactory::Default();
  const auto file = std::make_shared<EmptyLiveOpsFile>();
  container.EnqueueCreative(std::make_shared<Creative>(model->IconCreativeModel, file, loggers));
  container.EnqueueCreative(std::make_shared<Creative>(model->CreativeModel, file, loggers));
  EXPECT_TRUE(events.empty());  // the shop creative is still to come
  EXPECT_TRUE(container.IsFileUsed(*file));
  // Its model belongs to no enqueued item, so it fills no slot: four creatives are enqueued in all
  // and the container holds three.
  container.EnqueueCreative(std::make_shared<Creative>(CreativeModel::Read(Part("stranger")), file, loggers));
  container.EnqueueCreative(std::make_shared<Creative>(model->ShopCreativeModel, file, loggers));
  // The number is that of the items, not of their parts, and each event came once.
  EXPECT_EQ(events, (std::vector<std::string>{"prepared 1", "loaded 1"}));
  EXPECT_EQ(container.Creatives().size(), 3u);
}

TEST_F(LastingCreativesTest, AnIconTapAsksTheFirstItemWithItsIdForItsPopup) {
  Distribute({Lasting(5, std::nullopt), Lasting(5, std::nullopt)});
  const auto loaded = Await(module_->LoadLastingCreatives());
  ASSERT_EQ(loaded.size(), 2u);
  std::vector<const LastingCreative*> requested;
  const auto record = [&](LastingCreative& item) { requested.push_back(&item); };
  const auto first = loaded[0]->CreativeDisplayRequested.Subscribe(record);
  const auto second = loaded[1]->CreativeDisplayRequested.Subscribe(record);
  // The icon carries the second item's model, but the search goes by id and ends at the first
  // match. Both items have id 5, so the request goes to loaded[0].
  CreativeIconLayoutInteractivity icon(module_->Container(), loaded[1]->Icon()->ModelPointer());
  // Only the icon button asks for the popup. If the close element did as well, `requested` would
  // hold two entries.
  icon.Interact("", ElementTypeManifest::CreativeClose);
  icon.Interact("", ElementTypeManifest::CreativeIconButton);
  EXPECT_EQ(requested, (std::vector<const LastingCreative*>{loaded[0].get()}));
}

TEST(LimitCreativeContainerTest, IsReleasedWhenItsLastCreativeLeaves) {
  engine::PlayerLoop loop;
  auto& loggers = Logging::LoggerFactory::Default();
  // Full at two creatives: the task is still open after the first and complete with the second.
  LimitCreativeContainer container(2);
  int released = 0;
  const auto onReleased = container.Released.Subscribe([&](LimitCreativeContainer&) { ++released; });
  const auto first =
      std::make_shared<Creative>(CreativeModel::Read(Part("a")), std::make_shared<EmptyLiveOpsFile>(), loggers);
  const auto second =
      std::make_shared<Creative>(CreativeModel::Read(Part("b")), std::make_shared<EmptyLiveOpsFile>(), loggers);
  container.EnqueueCreative(first);
  EXPECT_FALSE(container.ContainerFullTask().IsCompleted());
  container.EnqueueCreative(second);
  EXPECT_TRUE(container.ContainerFullTask().IsCompleted());
  // One creative is still inside, so Released has to wait for the second to leave.
  container.ReleaseCreative(*first);
  EXPECT_EQ(released, 0);
  container.ReleaseCreative(*second);
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace Calmorren::LiveOps

namespace Calmorren::LiveOps {
namespace {

class RecordingMediator final : public LastingCreativeDistributor::Mediator {
 public:
  // Puts name, id and instance id in one string, such as "icon 7 lasting-7", so a single
  // comparison covers both the order and the identity passed to each part. A model must be present
  // in each notification, as both the optional and the pointer are dereferenced.
  void Notify(const void*, const std::optional<std::shared_ptr<CreativeModel>>& model) override {
    notified.push_back((*model)->InternalName + " " + std::to_string((*model)->Id) + " " + (*model)->InstanceId);
  }
  std::vector<std::string> notified;
};

TEST_F(LastingCreativesTest, DistributingTheKeptReplyNotifiesEachItemsIconThenCreativeThenShopCreative) {
  auto& loggers = Logging::LoggerFactory::Default();
  const auto container = std::make_shared<LastingCreativeContainer>();
  // Built by hand with its own container and its own cache file, so nothing that the fixture's
  // module keeps can reach it.
  LastingCreativeDistributor distributor(
      std::make_shared<LiveOpsLastingCreativeModelCompiler>(), container,
      std::make_shared<LastingCreativeDataCacheProxy>(
          std::make_shared<FileDataCache<LiveOpsCampaignsResponse>>(loggers, "/LiveOps/Other.json")),
      loggers);
  const auto mediator = std::make_shared<RecordingMediator>();
  distributor.SetCreativeModelReceivedMediator(mediator);
  // Neither a kept reply nor a file: an empty list, at once.
  EXPECT_TRUE(distributor.DistributeCachedResponse().empty());
  ASSERT_TRUE(container->LastingCreatives().has_value());
  EXPECT_TRUE(container->LastingCreatives()->empty());

  Json withShop = Lasting(7, std::nullopt);
  withShop["shop_creative"] = Part("shop");
  // The first field, the ordinary creatives, is left unset and the second is the lasting list.
  // Item 7 has a shop creative and item 8 has none.
  distributor.Distribute({std::nullopt, std::vector<Json>{withShop, Lasting(8, std::nullopt)}});
  distributor.Distribute({std::vector<Json>{}, std::nullopt});  // no list: the kept reply stays
  EXPECT_EQ(distributor.DistributeCachedResponse().size(), 2u);
  // Three entries for item 7 and two for item 8. Distribute only keeps the reply: had it notified
  // as well, the entries would appear more than once.
  EXPECT_EQ(mediator->notified, (std::vector<std::string>{"icon 7 lasting-7", "popup 7 lasting-7", "shop 7 lasting-7",
                                                          "icon 8 lasting-8", "popup 8 lasting-8"}));
  EXPECT_EQ(container->LastingCreatives()->size(), 2u);
}

}  // namespace
}  // namespace Calmorren::LiveOps
