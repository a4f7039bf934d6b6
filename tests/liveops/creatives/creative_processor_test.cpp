/*
 * Drives the creative processing queue, and the mediators that feed it, with a fake downloader and
 * a fake picture step in place of the real ones. A model goes in, the player loop is stepped by
 * hand so that suspended work resumes, and the container, the released ids and the log are then
 * read. Both fakes give up one frame before they answer, so processing cannot finish inside the
 * call that queued the model. The mediator tests reach the same processor through a receiver,
 * which passes on a sender pointer and a model.
 */
#include "liveops/creatives/creative_processor.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "liveops/creatives/creative_module.h"
#include "liveops/creatives/empty_live_ops_file.h"

namespace Calmorren::LiveOps {
namespace {

// Answers by the bundle URL: "none" gives no file, "throws" faults, any
// other a file; each after one frame.
class FakeDownloader final : public ILiveOpsFileDownloader {
 public:
  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override {
    co_await engine::NextFrame();
    // A reference is enough here even after the suspension: the model is a by-value parameter, so
    // it lives in the coroutine's own frame until the task ends.
    const std::string& url = model.DownloadAssetBundleModel.AssetBundleUrl;
    if (url == "throws") throw std::runtime_error("bundle unreadable");
    // The task succeeds with a null file, a different outcome from the fault above. The processor
    // has to treat both as a failed download.
    if (url == "none") co_return nullptr;
    co_return std::make_shared<EmptyLiveOpsFile>();
  }
};

// Throws in the picture step of the model with id 1.
class Pictures final : public ICreativeModelProcessor {
 public:
  engine::Task<> ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> model) override {
    co_await engine::NextFrame();
    if (model->Id == 1) throw std::runtime_error("picture step failed");
  }
  // Keeps ids in call order, duplicates included, so a test that compares the whole vector also
  // notices a second release of the same model.
  void ReleaseCreativeModel(CreativeModel& model) override { released.push_back(model.Id); }
  std::vector<std::int32_t> released;
};

// The url picks what FakeDownloader does, and the id decides whether Pictures throws. The name
// built from the id is what the failure message in the log is matched against.
std::shared_ptr<CreativeModel> Model(std::int32_t id, std::string url) {
  auto model = std::make_shared<CreativeModel>();
  model->Id = id;
  model->InternalName = "creative_" + std::to_string(id);
  model->DownloadFileModel.DownloadAssetBundleModel.AssetBundleUrl = std::move(url);
  return model;
}

// Whichever step fails, the outcome must be the same: the failed model is logged, released and
// dropped, and model 10 behind it still becomes a creative.
TEST(CreativeProcessorTest, AFailedModelLeavesTheQueueAndTheNextOneGoesOn) {
  const struct {
    const char* what;
    std::int32_t id;
    const char* url;
  } cases[] = {
      {"picture step throws", 1, "good"},
      {"download faults", 2, "throws"},
      {"download yields no file", 3, "none"},
  };
  for (const auto& c : cases) {
    // Built anew per case, as are the container and the fakes; otherwise a log line or a released
    // id from an earlier case could satisfy a later one.
    engine::LogCapture log;
    engine::PlayerLoop loop;
    const auto container = std::make_shared<CreativeContainer>();
    const auto pictures = std::make_shared<Pictures>();
    CreativeProcessor processor(container, std::make_shared<FakeDownloader>(), pictures,
                                Logging::LoggerFactory::Default());
    processor.ProcessCreativeModel(Model(c.id, c.url));
    // Queued before any frame has run, so the failing model is still unfinished when this one
    // joins it.
    processor.ProcessCreativeModel(Model(10, "good"));
    // The fakes cost a model two frames at most, one for the download and one for the pictures.
    // Two models in a row need about four, so ten leaves room.
    loop.StepFrames(10, 0.1);
    // Fatal on a mismatch, because front() on an empty list is undefined.
    ASSERT_EQ(container->Creatives().size(), 1u) << c.what;
    EXPECT_EQ(container->Creatives().front()->Id(), 10) << c.what;
    EXPECT_EQ(processor.QueueLength(), 0u) << c.what;
    EXPECT_TRUE(log.Contains("Failed to download creative creative_" + std::to_string(c.id))) << c.what;
    // The braces make a list holding the one id, not a vector of that length. The exact match also
    // proves that model 10, still in the container, keeps its pictures, and that ids 2 and 3 are
    // released though their picture step never threw.
    EXPECT_EQ(pictures->released, std::vector<std::int32_t>{c.id}) << c.what << ": its pictures are let go";
  }
}

TEST(CreativeProcessorTest, ClosingReleasesPicturesAndLeavesTheContainer) {
  engine::LogCapture log;
  engine::PlayerLoop loop;
  const auto container = std::make_shared<CreativeContainer>();
  const auto pictures = std::make_shared<Pictures>();
  CreativeProcessor processor(container, std::make_shared<FakeDownloader>(), pictures,
                              Logging::LoggerFactory::Default());
  processor.ProcessCreativeModel(Model(7, "good"));
  loop.StepFrames(5, 0.1);
  ASSERT_EQ(container->Creatives().size(), 1u);
  // Held by value, not by reference into the container's list, since Close takes the creative out
  // of that list while it is still being used here.
  const auto creative = container->Creatives().front();
  EXPECT_TRUE(container->IsFileUsed(*creative->LiveOpsFile()));
  creative->Close();  // never shown
  EXPECT_TRUE(container->Creatives().empty());
  EXPECT_EQ(pictures->released, std::vector<std::int32_t>{7});
}

// Announces what the test tells it to, as a distributor would.
class Receiver final : public ICreativeReceiver {
 public:
  void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<std::shared_ptr<CreativeModel>>> set) override {
    mediator = std::move(set);
  }
  // The sender is passed separately from the receiver, so a test can send a foreign one through
  // this mediator. A mediator must have been set first, as the pointer is used unchecked.
  void Announce(const void* sender, std::shared_ptr<CreativeModel> model) { mediator->Notify(sender, model); }
  std::shared_ptr<IMediator<std::shared_ptr<CreativeModel>>> mediator;
};

class CreativeModelReceivedMediatorTest : public ::testing::Test {
 protected:
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::shared_ptr<CreativeContainer> container_ = std::make_shared<CreativeContainer>();
  // Must stay below container_, because members are initialised in declaration order and this
  // initialiser passes container_ on. The null stands in the place of the picture processor, so
  // these tests run without a picture step.
  std::shared_ptr<CreativeProcessor> processor_ = std::make_shared<CreativeProcessor>(
      container_, std::make_shared<FakeDownloader>(), nullptr, Logging::LoggerFactory::Default());
  std::vector<std::int32_t> heard_;
};

TEST_F(CreativeModelReceivedMediatorTest, OnlyItsReceiversModelsAreAnnouncedAndProcessed) {
  Receiver receiver;
  Receiver stranger;
  const auto mediator = CreativeModelReceivedMediator::For(receiver, processor_);
  ASSERT_EQ(receiver.mediator, mediator);
  // The handler takes a reference, so a null model has to be dropped before subscribers are told.
  const engine::Subscription heard(mediator->CreativeModelReceived,
                                   [this](CreativeModel& model) { heard_.push_back(model.Id); });

  // Goes through the receiver's own mediator but names another sender, so it is the sender check
  // that turns model 1 away.
  receiver.Announce(&stranger, Model(1, "good"));
  receiver.Announce(&receiver, nullptr);
  receiver.Announce(&receiver, Model(2, "good"));
  // Read before the loop is stepped: the announcement happens within Notify, while the creative
  // itself needs the frames that follow.
  EXPECT_EQ(heard_, std::vector<std::int32_t>{2});
  loop_.StepFrames(5, 0.1);
  ASSERT_EQ(container_->Creatives().size(), 1u);
  EXPECT_EQ(container_->Creatives().front()->Id(), 2);
}

// The processor mediator feeds the same way, announcing nothing; what it
// starts is there to be awaited until taken.
TEST_F(CreativeModelReceivedMediatorTest, TheProcessorMediatorStartsOnlyItsReceiversModels) {
  Receiver receiver;
  Receiver stranger;
  const auto mediator = CreativeModelReceivedProcessorMediator::For(receiver, processor_);
  ASSERT_EQ(receiver.mediator, mediator);

  receiver.Announce(&stranger, Model(1, "good"));
  receiver.Announce(&receiver, nullptr);
  receiver.Announce(&receiver, Model(2, "good"));
  receiver.Announce(&receiver, Model(3, "good"));
  // Taking hands the tasks over and leaves the processor's list empty, which is why the second
  // take finds none. The work goes on regardless of who holds the tasks, and both finish once
  // frames run.
  std::vector<engine::Task<>> started = processor_->TakeStartedProcessing();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_TRUE(processor_->TakeStartedProcessing().empty());
  loop_.StepFrames(5, 0.1);
  EXPECT_TRUE(started[0].IsCompletedSuccessfully());
  EXPECT_TRUE(started[1].IsCompletedSuccessfully());
  ASSERT_EQ(container_->Creatives().size(), 2u);
  EXPECT_EQ(container_->Creatives()[0]->Id(), 2);
  EXPECT_EQ(container_->Creatives()[1]->Id(), 3);
}

TEST_F(CreativeModelReceivedMediatorTest, TheCampaignsDistributorAnnouncesReadableCreativesInReplyOrder) {
  CampaignCreativesDistributor distributor(Logging::LoggerFactory::Default());
  // Creative 4 is not saved up for a mediator that comes later: it is missing from the ids heard
  // below.
  distributor.Distribute({std::vector<Json>{Json{{"id", 4}}}, std::nullopt});  // no mediator yet: nothing to do
  const auto mediator = CreativeModelReceivedMediator::For(distributor, processor_);
  const engine::Subscription heard(mediator->CreativeModelReceived,
                                   [this](CreativeModel& model) { heard_.push_back(model.Id); });

  // The string entry is skipped without ending the loop, so 3 is still heard after it. The ids 5
  // and 3 are deliberately unsorted, to tell reply order from id order.
  distributor.Distribute({std::vector<Json>{Json{{"id", 5}}, Json("not a creative"), Json{{"id", 3}}}, std::nullopt});
  EXPECT_EQ(heard_, (std::vector<std::int32_t>{5, 3}));
  EXPECT_TRUE(log_.Contains("Unreadable creative skipped"));
  // Neither an absent list nor an empty one announces anything, so the count stays at the two ids
  // heard before.
  distributor.Distribute({std::nullopt, std::vector<Json>{}});
  EXPECT_EQ(heard_.size(), 2u);
}

}  // namespace
}  // namespace Calmorren::LiveOps
