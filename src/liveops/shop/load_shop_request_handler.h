#pragma once

#include <memory>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/live_ops_user.h"
#include "liveops/core/posting_request_handler.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

struct LoadShopRequestServices {
  std::shared_ptr<LiveOpsUser> liveOpsUser;
  std::shared_ptr<Http::IHttpConnection> httpConnection;
  std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> requestCreator;
};

// POST "/api/v3/catalog", one attempt per invocation. A 2xx reply that
// reads replaces the user's catalogue and clears the attributes it carried;
// any other outcome (an unreadable 2xx included) keeps the catalogue held
// before. Every attempt sets LastShopRequestWasSuccessful.
class LoadShopRequestHandler final : public PostingRequestHandler<LoadShopRequestServices> {
 public:
  LoadShopRequestHandler(bool completed, RequestOrder requestOrder, Logging::ILoggerFactory& loggerFactory,
                         Services services);

 protected:
  engine::Task<> HandleAsync() override;

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
