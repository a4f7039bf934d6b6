/*
 * Asks the server for the current piggy bank and routes the answer either to the distributor or to
 * the creative container.
 */
#include "liveops/core/piggy_bank_request_handler.h"


namespace Calmorren::LiveOps {

engine::Task<> PiggyBankRequestHandler::HandleAsync() {
  const engine::CancellationToken disposed = Disposed();
  const LiveOpsRequest request = services_.requestCreator->Create();
  const auto reply = co_await PostAsync<PiggyBankResponse>(Paths::kPiggyBanksCurrent, request);
  // Leaves before services_ is touched again if the handler was disposed of during the send.
  disposed.ThrowIfCancellationRequested();
  const bool read = Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode) && reply.Data;
  // A failed status, an unread body and a reply without a bank all become none here, so they share
  // the empty-creative path.
  HandleResponseModel(read ? reply.Data->piggyBank : std::nullopt);
}

void PiggyBankRequestHandler::HandleResponseModel(const std::optional<PiggyBankModel>& piggyBankModel) {
  if (piggyBankModel && piggyBankModel->PiggyCreativeModel && piggyBankModel->PiggyIconCreativeModel) {
    services_.piggyBankCreativeModelsDistributor->Distribute(*piggyBankModel);
    return;
  }
  services_.creativeContainer->EnqueueEmptyCreative();
  services_.creativeContainer->EnqueueEmptyCreative();
}

}  // namespace Calmorren::LiveOps
