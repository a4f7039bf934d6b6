/*
 * Runs the piggy bank request against scripted replies and checks what reaches the creative
 * container. One recorder takes the place of both the model's consumer and the container, and a
 * new handler is built for each case over the connection and request creator of an initialized
 * facade. Whatever the server answers, the container must be fed: either by one distributed model
 * or by two empty creatives.
 */
#include <gtest/gtest.h>

#include "liveops/core/live_ops_fixture.h"
#include "liveops/core/piggy_bank_request_handler.h"

namespace Calmorren::LiveOps::testing {
namespace {

using Fault = glimo::backend::LiveOpsRoutes::Fault;
constexpr const char* kPiggyBank = "/api/v3/piggy_banks/current";

class RecordingPiggyBank final : public IResponseDistributor<PiggyBankModel>, public IPiggyBankCreativeContainer {
 public:
  void Distribute(const PiggyBankModel& model) override { distributed.push_back(model.Id); }
  void EnqueueEmptyCreative() override { ++empties; }
  std::vector<std::int32_t> distributed;
  int empties = 0;
};

struct PiggyCase {
  const char* name;
  // Fault cases leave this unset too, so they fail through the fault and not through the content.
  std::optional<std::string> reply;  // none: the authored piggy bank
  Fault fault;
  bool distributed;
};

TEST_F(LiveOpsTest, APiggyBankReplyFeedsTheContainerTwoEntriesWhateverItHolds) {
  const PiggyCase cases[] = {
      {"piggy and icon", std::nullopt, {}, true},
      {"piggy without icon", R"({"piggy_bank": {"id": 2, "piggy": {"id": 31}}})", {}, false},
      {"no piggy bank", R"({"piggy_bank": null})", {}, false},
      {"server error", std::nullopt, Fault{0, 500}, false},
      {"unreadable 2xx", std::nullopt, Fault{0, 0, false, /*malformed=*/true}, false},
  };
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The argument of value_or is evaluated for every case, so the authored file must be readable
    // even where a case brings its own reply.
    backend_.live_ops().ReplyWith(kPiggyBank,
                                  c.reply.value_or(engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) /
                                                                         "tools/backend/liveops/piggy_bank.json")));
    backend_.live_ops().ScriptFaults(kPiggyBank, {c.fault});
    const auto piggy = std::make_shared<RecordingPiggyBank>();
    // The recorder is passed twice because the handler takes the distributor and the container as
    // separate services.
    PiggyBankRequestHandler handler(true, RequestOrder::Waiting,
                                    {liveOps->Locator().GetService<Http::IHttpConnection>(), piggy, piggy,
                                     liveOps->Locator().GetService<const ILiveOpsRequestCreator<LiveOpsRequest>>()});
    // Added before InvokeAsync, so the call starts with init as its blocking request; init was
    // already pumped to completion above.
    handler.AddBlockingRequestToken(liveOps->InitRequestHandler().Token());
    const auto done = handler.InvokeAsync();
    ASSERT_TRUE(Pump([&] { return done.IsCompleted(); }));
    EXPECT_EQ(piggy->distributed.size(), c.distributed ? 1u : 0u);
    // The two outcomes exclude each other: a distributed model leaves no empties, while a missing
    // icon, a null bank or a failed reply gives none distributed and two empties.
    EXPECT_EQ(piggy->empties, c.distributed ? 0 : 2);
  }
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
