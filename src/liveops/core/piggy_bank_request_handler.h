#pragma once

#include <memory>

#include "foundation/http/i_http_connection.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/posting_request_handler.h"
#include "liveops/core/response_distributor.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

// Where a piggy bank's two creatives (its icon and its popup) are awaited.
class IPiggyBankCreativeContainer {
 public:
  virtual ~IPiggyBankCreativeContainer() = default;
  // Stands in for a creative that will not come.
  virtual void EnqueueEmptyCreative() = 0;
};

struct PiggyBankRequestServices {
  std::shared_ptr<Http::IHttpConnection> httpConnection;
  std::shared_ptr<IResponseDistributor<PiggyBankModel>> piggyBankCreativeModelsDistributor;
  std::shared_ptr<IPiggyBankCreativeContainer> creativeContainer;
  std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> requestCreator;
};

// POST "/api/v3/piggy_banks/current", one attempt per invocation, after
// init. A 2xx reply that reads with both a piggy and an icon goes to the
// distributor; any other outcome fills the container with two empty
// creatives, so it always gets its two entries.
class PiggyBankRequestHandler final : public PostingRequestHandler<PiggyBankRequestServices> {
 public:
  PiggyBankRequestHandler(bool completed, RequestOrder requestOrder, Services services)
      : PostingRequestHandler(completed, requestOrder, std::move(services)) {}

 protected:
  engine::Task<> HandleAsync() override;

 private:
  void HandleResponseModel(const std::optional<PiggyBankModel>& piggyBankModel);
};

}  // namespace Calmorren::LiveOps
