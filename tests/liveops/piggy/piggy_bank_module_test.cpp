/*
 * Runs the piggy bank module against a downloader that withholds the popup's bundle, and checks
 * that the load ends with the icon alone instead of hanging. The module borrows several services
 * from a live-ops instance. The load is started before that instance's Init, and pumping frames
 * then carries both forward.
 */
#include <gtest/gtest.h>

#include "engine/async/awaitables.h"
#include "liveops/core/live_ops_fixture.h"
#include "liveops/creatives/empty_live_ops_file.h"
#include "liveops/piggy/piggy_bank_creative_module.h"

namespace Calmorren::LiveOps::testing {
namespace {

// Every file but the piggy popup's, a frame later.
class PopuplessDownloader final : public ILiveOpsFileDownloader {
 public:
  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override {
    co_await engine::NextFrame();
    // A null file stands for a download that failed. Other bundles get an empty file, so the popup
    // is the one creative that can't be built.
    if (model.DownloadAssetBundleModel.AssetBundleUrl.ends_with("/piggy_bank.bundle")) co_return nullptr;
    co_return std::make_shared<EmptyLiveOpsFile>();
  }
};

TEST_F(LiveOpsTest, APiggyCreativeThatCannotBeBuiltIsLeftOutAndTheLoadStillEnds) {
  const auto liveOps = Make();
  PiggyBankCreativeModule module({Logging::LoggerFactory::Default(),
                                  std::make_shared<PopuplessDownloader>(),
                                  nullptr,
                                  liveOps->Locator().GetService<ITriggersFacade>(),
                                  liveOps->Locator().GetService<Http::IHttpConnection>(),
                                  liveOps->Locator().GetService<const ILiveOpsRequestCreator<LiveOpsRequest>>(),
                                  liveOps->Locator().GetService<IRequestHandler>(),
                                  {},
                                  nullptr});
  const auto load = module.LoadPiggyBank();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return load.IsCompleted(); }));
  // A wrong count has to stop the test here, because front() on an empty result is undefined.
  ASSERT_EQ(load.Result().size(), 1u);
  EXPECT_EQ(load.Result().front()->Model().InternalName, "piggy_bank_icon");
  EXPECT_EQ(module.PiggyContainer()->OpenContainers(), 1u);  // until its creative is released
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
