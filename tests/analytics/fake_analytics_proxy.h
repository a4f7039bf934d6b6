/*
 * Stands in for the host side of analytics in tests: the getters return public fields that a test
 * sets, and the outgoing calls are stored in public containers it can inspect. Nothing here runs
 * by itself; the clock stands still and the init task stays pending until the test acts.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/api/i_analytics_proxy.h"
#include "engine/async/completion_source.h"

namespace Calmorren::Analytics::testing {

// A host proxy with settable answers. Posts go to `send` (by default they
// are kept and answered 200).
class FakeAnalyticsProxy final : public IAnalyticsProxy {
 public:
  // Returned by reference, so a test can raise the same event that the code under test subscribed
  // to.
  engine::Event<>& IdfaUpdated() override { return idfaUpdated; }
  bool UpdatingUser() const override { return updatingUser; }
  std::optional<std::string> Token() const override { return token; }
  engine::Task<> InitCallTask() override { return tokenSource.GetTask(); }
  engine::Task<int> SendAnalyticsEventsAsync(std::string postContent) override {
    // When send is set it takes over completely and posts stays empty, so a test that needs the
    // bodies must keep them in its own function. That is also the way to give a failing status or
    // a task that finishes later.
    if (send) return send(std::move(postContent));
    posts.push_back(std::move(postContent));
    return engine::Task<int>::FromResult(200);
  }
  std::optional<SessionInfo> GetSessionInfo() const override { return sessionInfo; }
  AnalyticsData GetAnalyticsData() const override { return analyticsData; }
  void SetAnalyticsData(const AnalyticsData& data) override {
    analyticsData = data;
    // Counts each save, including one that stores the same data again.
    ++analyticsDataSaves;
  }
  bool IsIdfaAuthorized() const override { return idfaAuthorized; }
  void InitAppsFlyer() override { calls.push_back("InitAppsFlyer"); }
  MemoryInfo GetMemoryInfo() const override { return memoryInfo; }
  DateTime GetDateTimeNowUtc() const override { return now; }
  void SendAppsFlyerEvent(const std::string& eventName) override { calls.push_back("AppsFlyer " + eventName); }
  void SendAppsFlyerPurchaseEvent(const std::string& currencyIsoCode, const Decimal& revenue,
                                  const std::string& contentType) override {
    // The parts are joined by spaces: USD, 4.99 and coins give "AppsFlyerPurchase USD 4.99 coins".
    calls.push_back("AppsFlyerPurchase " + currencyIsoCode + " " + revenue.text() + " " + contentType);
  }
  void InitAdjust() override { calls.push_back("InitAdjust"); }
  void SendAdjustEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) override {
    adjustEvents.emplace_back(eventName, parameters);
  }
  AnalyticsConfigData GetConfigData() const override { return config; }
  FirebaseConfig GetFirebaseConfig() const override { return firebaseConfig; }

  // Stores the token and completes InitCallTask.
  void GiveToken(std::string value) {
    // The token is set before the task completes, so code resumed by InitCallTask already finds it
    // in Token().
    token = std::move(value);
    tokenSource.TrySetResult();
  }

  engine::Event<> idfaUpdated;
  bool updatingUser = false;
  std::optional<std::string> token;
  engine::TaskCompletionSource<> tokenSource;
  std::function<engine::Task<int>(std::string)> send;
  std::vector<std::string> posts;
  std::optional<SessionInfo> sessionInfo;
  AnalyticsData analyticsData;
  int analyticsDataSaves = 0;
  MemoryInfo memoryInfo;
  // Fixed, so expected timestamps can be written out in full; a test moves time by assigning a new
  // value.
  DateTime now{2026, 3, 1, 12, 0, 0, DateTimeKind::Utc};
  AnalyticsConfigData config;
  FirebaseConfig firebaseConfig;
  bool idfaAuthorized = true;
  // The AppsFlyer and Adjust operations received, in call order.
  std::vector<std::string> calls;
  // Kept apart from calls because the parameters are compared as a map.
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> adjustEvents;
};

}  // namespace Calmorren::Analytics::testing
