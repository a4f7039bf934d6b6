/*
 * Runs a server-side auction for each interstitial request. Auction awaits a bidding token,
 * fetches the IDFA, posts the bid request and hands an accepted bid's payload to the ad unit. The
 * token comes back as a plug-in message: ProcessCallback leads it to CompleteTokenRequest, which
 * completes the source RequestToken is waiting on. An accepted bid leaves its reply and auction id
 * in two maps keyed by ad unit, and the Convert overrides read them to fill in later ad and error
 * infos.
 */
#include "ads/networks/native_qmv_ad_provider.h"

#include <fmt/format.h>

#include "ads/api/ad_stats.h"
#include "ads/http/ads_http_client.h"
#include "ads/networks/native_message.h"
#include "ads/providers/ads_facade.h"
#include "engine/async/task_combinators.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/system_info.h"
#include "foundation/command_line.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

std::string NewAuctionId() {
  AdStats::RequestSlotId id;
  id.Generate();
  return id.Get();
}

}  // namespace

std::string NativeQmvAdProvider::BiddingServerAddress() const {
  if (const auto qmvUrl = Calmorren::CommandLine::CommandLine::Get("qmvurl"); qmvUrl && !qmvUrl->empty())
    return *qmvUrl;
  // With no proxy set, the address falls back to staging.
  if (Proxy() != nullptr && Proxy()->ProductionServerEnvironment())
    return "https://" + Proxy()->AppId() + kProductionBiddingDomain;
  return kStagingBiddingAddress;
}

void NativeQmvAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings&) {
  FailingToLoadOnException(adUnitId, Auction(adUnitId, cpmFloor)).Forget();
}

engine::Task<NativeQmvAdProvider::TokenAnswer> NativeQmvAdProvider::RequestToken(const std::string& adUnitId) {
  const engine::TaskCompletionSource<TokenAnswer> request;
  // The map's copy shares its state with request, and it is stored before the plug-in is asked, so
  // that even an immediate answer finds its entry.
  tokenRequests_.insert_or_assign(adUnitId, request);
  AdUnitObject(adUnitId).Call("requestBiddingToken");
  std::vector<engine::Task<>> first;
  // The race takes tasks without a result, so this wrapper waits for the answer and drops it; the
  // answer is read from request at the end.
  first.push_back([](engine::Task<TokenAnswer> answer) -> engine::Task<> { co_await answer; }(request.GetTask()));
  first.push_back(engine::Delay(kTokenTimeoutSeconds, engine::DelayType::Unscaled, Teardown()));
  co_await engine::WhenAny(std::move(first));
  Teardown().ThrowIfCancellationRequested();
  // A late answer then finds its request completed.
  request.TrySetResult(TokenAnswer{
      std::nullopt, ErrorInfo{adUnitId, std::nullopt, fmt::format("no answer in {} seconds", kTokenTimeoutSeconds)}});
  // Yields whichever result was set first: the plug-in's answer or the timeout error.
  co_return co_await request.GetTask();
}

engine::Task<> NativeQmvAdProvider::Auction(std::string adUnitId, float cpmFloor) {
  // A copy: after a wait that outlived this adapter, only it may be read.
  const engine::CancellationToken teardown = Teardown();
  const TokenAnswer answer = co_await RequestToken(adUnitId);
  if (answer.error) {
    Log::Error(fmt::format("{}Failed to get bidding token for ad unit \"{}\" with error: {}", LogPrefix(), adUnitId,
                           answer.error->Message));
    RaiseFailedToLoad({adUnitId, std::nullopt, "Failed to get bidding token: " + answer.error->Message});
    co_return;
  }
  const http::UnityHttpClient client(BiddingServerAddress(), kAuctionTimeoutSeconds);
  const std::string idfa = co_await Proxy()->IDFA().Get();
  // The adapter may have been destroyed during the wait, so the copied token is checked before a
  // member is touched again.
  teardown.ThrowIfCancellationRequested();
  const std::string auctionId = NewAuctionId();
  Json request = Json::object();
  request["bidder_data"][qmvName_] = CreateBiddingRequest(auctionId, answer.token->Token, adUnitId, cpmFloor, idfa);
  // Dropping the last auction's records here keeps its price and id from being attached to
  // messages about this one.
  auctionIds_.erase(adUnitId);
  bidResponses_.erase(adUnitId);
  Log::Info(fmt::format("{}Starting bidding request for ad unit \"{}\"", LogPrefix(), adUnitId));
  const auto reply = co_await client.SendAsync<BiddingServerResponse, BiddingServerErrorResponse>(
      kAuctionPath, http::HttpMethod::Post, request.dump(), teardown);
  teardown.ThrowIfCancellationRequested();
  const auto fail = [&](const std::string& message) { RaiseFailedToLoad({adUnitId, auctionId, message}); };
  if (!reply.IsSuccessful()) {
    Log::Info(fmt::format("{}Bidding request failed for ad unit \"{}\"", LogPrefix(), adUnitId));
    fail("Bid request failed");
    co_return;
  }
  const auto& bids = reply.Data->Bids;
  // Thrown rather than passed to fail, so FailingToLoadOnException reports it as FailedToLoad,
  // without the auction id.
  if (!bids) throw std::runtime_error("The auction reply has no bids");
  Log::Info(
      fmt::format("{}Bidding request for ad unit \"{}\" completed with {} bids", LogPrefix(), adUnitId, bids->size()));
  if (bids->empty()) {
    fail("Bidder made no bids");
    co_return;
  }
  const auto& bid = bids->front();
  // A floor of -1 lets every price through.
  if (bid.Price < cpmFloor) {
    fail(fmt::format("Bidder made a bid for ad unit \"{}\" of {} which was below the floor of {}", adUnitId, bid.Price,
                     cpmFloor));
    co_return;
  }
  // Stored before the ad unit is asked to load, so that its loaded message finds the price and id.
  bidResponses_.insert_or_assign(adUnitId, *reply.Data);
  auctionIds_.insert_or_assign(adUnitId, auctionId);
  AdUnitObject(adUnitId).Call("requestWithBidPayload", bid.SdkRenderingData.BidPayload, TestMode());
}

void NativeQmvAdProvider::ProcessCallback(const std::string& json) {
  // The text is parsed once by the base and once here. The base ignores token actions and
  // HandleTokenMessage ignores the others, so no message is acted on twice.
  NativeAdProvider::ProcessCallback(json);
  const auto message = ParseNativeMessage(json, LogPrefix());
  if (!message) return;
  try {
    HandleTokenMessage(message->first, message->second);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

void NativeQmvAdProvider::HandleTokenMessage(const std::string& action, const Json& payload) {
  if (action == "OnTokenCollected") {
    BiddingTokenInfo info{RequiredString(payload, "adUnitId"), RequiredString(payload, "token")};
    TokenCollected.Raise(info);
    CompleteTokenRequest(info.AdUnit, TokenAnswer{info, std::nullopt});
  } else if (action == "OnTokenCollectionFailed") {
    ErrorInfo error{RequiredString(payload, "adUnitId"), std::nullopt, RequiredString(payload, "error")};
    TokenFailedToCollect.Raise(error);
    CompleteTokenRequest(error.AdUnit, TokenAnswer{std::nullopt, error});
  }
}

void NativeQmvAdProvider::CompleteTokenRequest(const std::string& adUnitId, TokenAnswer answer) {
  const auto pending = tokenRequests_.find(adUnitId);
  // An entry stays in the map after it completes, so an answer that comes after the timeout fails
  // TrySetResult and throws; ProcessCallback logs it.
  if (pending == tokenRequests_.end() || !pending->second.TrySetResult(std::move(answer)))
    throw std::logic_error(fmt::format("{}No token request is pending for ad unit \"{}\"", LogPrefix(), adUnitId));
}

AdInfo NativeQmvAdProvider::ConvertAdInfo(const Json& payload) {
  AdInfo info = NativeAdProvider::ConvertAdInfo(payload);
  // front() is valid because Auction stores a reply only when it has at least one bid. The price
  // is per thousand impressions, so 2.5 becomes a revenue of about 0.0025. With no stored reply,
  // the value read from the message stays.
  if (const auto reply = bidResponses_.find(info.AdUnitId); reply != bidResponses_.end())
    info.Revenue = static_cast<double>(reply->second.Bids->front().Price * 0.001F);
  if (const auto id = auctionIds_.find(info.AdUnitId); id != auctionIds_.end()) info.AuctionId = id->second;
  return info;
}

ErrorInfo NativeQmvAdProvider::ConvertErrorInfo(const Json& payload) {
  ErrorInfo error = NativeAdProvider::ConvertErrorInfo(payload);
  if (const auto id = auctionIds_.find(error.AdUnit); id != auctionIds_.end()) error.AuctionId = id->second;
  return error;
}

BidRequestInput NativeQmvAdProvider::RequestInput(const std::string& auctionId, const std::string& biddingToken,
                                                  const std::string& adUnitId, float cpmFloor,
                                                  const std::string& idfa) const {
  // Values are matched to fields by position, so their order has to follow BidRequestInput.
  // TestMode is virtual, so a subclass's own setting is used.
  return BidRequestInput{auctionId,
                         biddingToken,
                         adUnitId,
                         cpmFloor,
                         idfa,
                         TestMode(),
                         BidRequestOsv(engine::SystemInfo::OperatingSystem()),
                         engine::Application::Version(),
                         engine::Application::Identifier(),
                         AdsConfig().MediationSettings.Liftoff.AndroidAppId};
}

}  // namespace ads
