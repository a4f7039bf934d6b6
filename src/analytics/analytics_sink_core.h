#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "analytics/api/analytics_event.h"
#include "analytics/api/i_analytics_proxy.h"
#include "analytics/binary_queue.h"
#include "analytics/event_id_provider.h"
#include "analytics/stat.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger.h"

namespace Calmorren::Analytics {

// Delivers analytics records to the backend. Each event becomes a record
// that waits in memory and in the queue file until the backend accepts it.
// One send loop posts batches of at most 50 once the token exists and the
// batching delay has passed; a batch the backend refuses for good (a 4xx
// other than 401, 403, 408, 429) is dropped with an error line, any other
// failure is retried after 30 s. The queue is bounded: when full, the
// oldest records are dropped and counted, with one error line when the
// dropping starts and one with the count when the queue drains or the core
// is destroyed (the game quits). A queue file that cannot be read
// is kept aside ("<file>.unreadable") and a new one started; when the file
// cannot be made or written, the queue goes on in memory; each with an
// error line. Work still waiting when the core is destroyed is cancelled
// then and ends without touching it.
class AnalyticsSinkCore {
 public:
  static constexpr std::size_t kBatchSize = 50;
  static constexpr const char* kBannerImpressionName = "Ad_Impression_Banner";
  static constexpr const char* kQueueFileName = "new_kvr_analytics_binary_queue";
  static constexpr double kRetrySeconds = 30;
  static constexpr std::size_t kRequestBuilderCapacity = 524'288;
  static constexpr std::size_t kMaxQueuedBytes = 4 * 1024 * 1024;
  static constexpr std::size_t kMaxRecordBytes = 256 * 1024;

  // `queuePath` defaults to the queue file in the persistent data folder.
  AnalyticsSinkCore(std::shared_ptr<Logging::ILogger<>> logger, std::shared_ptr<IAnalyticsProxy> proxy,
                    std::filesystem::path queuePath = {});
  ~AnalyticsSinkCore();
  AnalyticsSinkCore(const AnalyticsSinkCore&) = delete;
  AnalyticsSinkCore& operator=(const AnalyticsSinkCore&) = delete;

  // Loads the stored records and, when there are any, starts sending them
  // at once. A second call does nothing.
  void Initialize();
  // Queues the event's record (in memory and in the file) before it
  // returns; the task then runs the send loop when this event started it.
  engine::Task<> SendEvent(const AnalyticsEvent& analyticsEvent);

  [[nodiscard]] const std::shared_ptr<IAnalyticsProxy>& Proxy() const { return _proxy; }
  [[nodiscard]] std::size_t QueuedCount() const { return _events.size(); }
  [[nodiscard]] bool SendLoopActive() const { return _sendLoopActive; }
  [[nodiscard]] bool HasFileQueue() const { return _fileQueue != nullptr; }
  [[nodiscard]] std::int64_t DroppedCount() const { return _dropped; }

 private:
  struct Queued {
    Stat record;
    std::size_t bytes;
  };

  void LogEvent(const AnalyticsEvent& analyticsEvent) const;
  void LoadQueue();
  // Opens the queue file and loads its records; not Ok when it cannot be
  // read or holds a record that cannot be decoded.
  QueueStatus ReadQueueFile();
  void KeepQueueAside(std::string_view reason);
  void Enqueue(Stat record);
  void DropOldest();
  // Writes how many records the full queue dropped since it last did.
  void ReportDrops();
  void RemoveFront(std::size_t count);
  void FileStep(const std::function<QueueStatus(BinaryQueue&)>& step);
  [[nodiscard]] std::int32_t BatchingDelayMs() const;
  void BuildBody(std::size_t count);
  engine::Task<> WaitForTokenAndDelay();
  engine::Task<> RunSendLoop();

  std::shared_ptr<Logging::ILogger<>> _logger;
  std::shared_ptr<IAnalyticsProxy> _proxy;
  EventIdProvider _eventIdProvider;
  std::filesystem::path _queuePath;
  std::deque<Queued> _events;
  std::size_t _queuedBytes = 0;
  std::string _requestBuilder;
  std::unique_ptr<BinaryQueue> _fileQueue;
  bool _initialized = false;
  bool _sendLoopActive = false;
  // Records at the front that belong to the batch in flight.
  std::size_t _inFlight = 0;
  std::int64_t _dropped = 0;
  // Dropped by the full queue and not yet reported.
  std::int64_t _unreportedDrops = 0;
  engine::CancellationTokenSource destroyed_;
};

}  // namespace Calmorren::Analytics
