/*
 * Performs one HTTP request on demand and remembers its outcome. LoadAsync checks the network,
 * obtains the request, sends it, stores the result, raises the event and returns the result; Load
 * only reads what was stored.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/task.h"
#include "engine/net/network_reachability.h"
#include "foundation/action_result.h"
#include "foundation/data_source.h"
#include "foundation/http/http_connection_extensions.h"

namespace Calmorren::Http {

// One endpoint as a data source: LoadAsync performs the request, Load gives
// the result of the last completed one. Codes: 0 for 2xx, 400 without a
// network or without a reply, the status itself for other replies, 999
// from Load while nothing usable is stored. The source must outlive its
// LoadAsync tasks.
template <class TData, class TRequest>
class HttpDataSource final : public Data::IAsyncDataSource<TData> {
 public:
  using RequestGetter = std::function<engine::Task<TRequest>()>;

  // Wraps the fixed request in a getter that hands out a copy on each load, so both constructors
  // share one path.
  HttpDataSource(std::shared_ptr<IHttpConnection> httpConnection, std::string uri, HttpMethod httpMethod,
                 TRequest request)
      : HttpDataSource(
            std::move(httpConnection), std::move(uri), std::move(httpMethod),
            RequestGetter([request = std::move(request)] { return engine::Task<TRequest>::FromResult(request); })) {}

  HttpDataSource(std::shared_ptr<IHttpConnection> httpConnection, std::string uri, HttpMethod httpMethod,
                 RequestGetter requestGetter)
      : _httpConnection(std::move(httpConnection)),
        _uri(std::move(uri)),
        _requestGetter(std::move(requestGetter)),
        _httpMethod(std::move(httpMethod)) {}

  typename Data::IDataSource<TData>::UpdatedEvent& Updated() override { return updated_; }

  Data::ActionResult<TData> Load() override {
    // A stored error is returned as it is. A success without data, such as a 200 whose body did
    // not parse, counts as empty and gives 999.
    if (_asyncLoadResult.IsError() || _asyncLoadResult.Result) return _asyncLoadResult;
    return {std::nullopt, Data::ErrorCode::DataSourceEmpty};
  }

  engine::Task<Data::ActionResult<TData>> LoadAsync() override {
    // Returns before anything is stored or raised, so Load keeps giving the previous result while
    // offline.
    if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable)
      co_return Data::ActionResult<TData>(std::nullopt, Data::ErrorCode::NetworkError);
    // The getter runs again for each load, so the request can change between loads.
    const TRequest request = co_await _requestGetter();
    const auto response =
        co_await HttpConnectionExtensions::Send<TData, std::string>(*_httpConnection, _uri, _httpMethod, request);
    _asyncLoadResult = Data::ActionResult<TData>(response.Data, CodeOf(response.StatusCode));
    // Raised after storing, so a subscriber that calls Load sees the new result. It is raised for
    // failed replies as well, with no data, so subscribers must handle an empty value.
    updated_.Raise(response.Data);
    co_return _asyncLoadResult;
  }

  // Success is tested first, so 200 and 204 both become 0, while 404 stays 404.
  static int CodeOf(HttpStatusCode status) {
    if (HttpStatusCodeExtensions::IsSuccess(status)) return Data::ErrorCode::None;
    if (status == HttpStatusCode::None) return Data::ErrorCode::NetworkError;
    return static_cast<int>(status);
  }

 private:
  std::shared_ptr<IHttpConnection> _httpConnection;
  std::string _uri;
  RequestGetter _requestGetter;
  HttpMethod _httpMethod;
  Data::ActionResult<TData> _asyncLoadResult;
  typename Data::IDataSource<TData>::UpdatedEvent updated_;
};

}  // namespace Calmorren::Http
