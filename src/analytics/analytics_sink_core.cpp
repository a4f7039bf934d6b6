/*
 * Keeps events as ready-made JSON records in a memory queue mirrored by a file, and sends them in
 * batches from the front. SendEvent queues a record and, when no send loop is active, waits out
 * the batching delay and runs one until the queue is empty; Initialize does the same for records
 * left by an earlier run, without the delay. A batch stays queued until the backend accepts it or
 * refuses it for good, so a record can arrive more than once. Coroutines check their own copy of
 * the destroyed token before touching members after a wait.
 */
#include "analytics/analytics_sink_core.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "analytics/analytics_json.h"
#include "engine/async/awaitables.h"
#include "engine/async/periodic_delay.h"
#include "engine/net/network_reachability.h"
#include "engine/prefs/atomic_file.h"
#include "engine/runtime/application.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::Analytics {
namespace {

bool IsAccepted(int status) { return status >= 200 && status < 300; }

// A refusal that sending the same records again cannot change.
bool IsRejectedForGood(int status) {
  // The four excepted codes can pass on a later try, with another token or after a pause. So 400
  // drops the batch, while 429, 503 or a 0 for no reply keep it for a retry.
  return status >= 400 && status < 500 && status != 401 && status != 403 && status != 408 && status != 429;
}

}  // namespace

AnalyticsSinkCore::AnalyticsSinkCore(std::shared_ptr<Logging::ILogger<>> logger, std::shared_ptr<IAnalyticsProxy> proxy,
                                     std::filesystem::path queuePath)
    : _logger(std::move(logger)),
      _proxy(std::move(proxy)),
      _eventIdProvider(_proxy),
      _queuePath(queuePath.empty() ? engine::Application::PersistentDataPath() / kQueueFileName
                                   : std::move(queuePath)) {
  // The text is reused for every batch, so the space is reserved once.
  _requestBuilder.reserve(kRequestBuilderCapacity);
}

AnalyticsSinkCore::~AnalyticsSinkCore() {
  // Coroutines still waiting see this in their token copy and leave without using the destroyed
  // members. Records not yet sent stay in the queue file, if one is in use, for the next run.
  destroyed_.Cancel();
  ReportDrops();
}

void AnalyticsSinkCore::Initialize() {
  if (_initialized) return;
  LoadQueue();
  Write(_logger->Info(), "Loaded {} events to queue", _events.size());
  if (!_events.empty()) {
    // Set before the loop starts, so an event sent meanwhile only joins the queue and does not
    // start a second loop.
    _sendLoopActive = true;
    RunSendLoop().Forget();
  }
  _initialized = true;
}

void AnalyticsSinkCore::LoadQueue() {
  const QueueStatus loaded = ReadQueueFile();
  if (loaded.Ok()) return;
  // Reading may have queued some records before it failed. They are discarded along with the old
  // file, so that memory and the new file both start empty.
  _events.clear();
  _queuedBytes = 0;
  _fileQueue.reset();
  KeepQueueAside(loaded.message);
  _fileQueue = std::make_unique<BinaryQueue>(_queuePath);
  if (const QueueStatus made = _fileQueue->Initialize(); !made.Ok()) {
    _fileQueue.reset();
    Write(_logger->Error(), "Analytics queue file cannot be made; events are kept in memory only: {}", made.message);
  }
}

QueueStatus AnalyticsSinkCore::ReadQueueFile() {
  _fileQueue = std::make_unique<BinaryQueue>(_queuePath);
  if (QueueStatus opened = _fileQueue->Initialize(); !opened.Ok()) return opened;
  std::int32_t lastId = 0;
  bool undecodable = false;
  QueueStatus read = _fileQueue->ForEach([this, &lastId, &undecodable](std::string_view element) {
    // ForEach goes on to the end of the file, so the flag skips whatever follows the first bad
    // record.
    if (undecodable) return;
    auto record = Stat::FromQueueElement(element);
    if (!record) {
      undecodable = true;
      return;
    }
    lastId = std::max(lastId, record->Id().value_or(0));
    // Measured as in Enqueue, element size plus 4, so that RemoveFront takes off exactly what was
    // added.
    _events.push_back(Queued{std::move(*record), element.size() + 4});
    _queuedBytes += element.size() + 4;
  });
  if (!read.Ok()) return read;
  if (undecodable) return {QueueStatus::Code::Corrupt, "Corrupt analytics record in the queue file"};
  // A crash after a record's write and before its id's save.
  _eventIdProvider.Consume(lastId);
  return {};
}

// A file that does not exist needs no log entry. A failed move is only logged, and LoadQueue then
// still tries to open a queue at the same path.
void AnalyticsSinkCore::KeepQueueAside(std::string_view reason) {
  std::error_code missing;
  if (!std::filesystem::exists(_queuePath, missing)) return;
  try {
    const std::filesystem::path aside = engine::KeepAside(_queuePath);
    Write(_logger->Error(), "Analytics queue file [{}] cannot be read ({}); kept as [{}]", _queuePath.string(), reason,
          aside.string());
  } catch (const std::filesystem::filesystem_error& moved) {
    Write(_logger->Error(), "Analytics queue file [{}] cannot be read ({}) nor kept aside: {}", _queuePath.string(),
          reason, moved.what());
  }
}

// The event is read only before the first co_await, as the caller's reference may not last beyond
// that.
engine::Task<> AnalyticsSinkCore::SendEvent(const AnalyticsEvent& analyticsEvent) {
  const engine::CancellationToken destroyed = destroyed_.Token();
  LogEvent(analyticsEvent);
  const std::string name = analyticsEvent.Name;
  // The record reaches the queue file before its id is saved as used.
  const std::int32_t id = _eventIdProvider.NextEventId();
  Enqueue(Stat::FromEvent(analyticsEvent, id, _proxy->GetDateTimeNowUtc()));
  // The id is used up even when Enqueue dropped the record as too large.
  _eventIdProvider.Consume(id);
  // A banner impression leaves with the next batch.
  if (name == kBannerImpressionName || _sendLoopActive) co_return;
  // Set before the wait: events arriving during the delay see it, only queue themselves and leave
  // with this loop.
  _sendLoopActive = true;
  co_await WaitForTokenAndDelay();
  if (destroyed.IsCancellationRequested()) co_return;
  co_await RunSendLoop();
}

void AnalyticsSinkCore::LogEvent(const AnalyticsEvent& analyticsEvent) const {
  Logging::ILogHandler* info = _logger->Info();
  if (!Logging::IsEnabled(info)) return;
  const bool offline = engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable;
  info->Log(fmt::format("Event \"{}\" offline: {}", analyticsEvent.Name, offline ? "True" : "False"));
  info->Log("Data: " + ToJsonText(analyticsEvent.Data));
  info->Log("Payload: " + (analyticsEvent.Payload ? ToJsonText(*analyticsEvent.Payload) : std::string("null")));
}

// Makes room by dropping from the front until the new record fits: with a limit of 1000 bytes, 950
// queued and a record of 120, drops go on until at most 880 are left.
void AnalyticsSinkCore::Enqueue(Stat record) {
  std::string element = record.ToQueueElement();
  const std::size_t bytes = element.size() + 4;
  // Checked before any drop, so a record that cannot be queued costs no older ones.
  if (bytes > kMaxRecordBytes) {
    ++_dropped;
    Write(_logger->Error(), "Analytics record of {} bytes is too large to queue; dropped", bytes);
    return;
  }
  while (!_events.empty() && _queuedBytes + bytes > kMaxQueuedBytes) DropOldest();
  // Memory comes first: if the file write fails, the event is still sent during this run.
  _events.push_back(Queued{std::move(record), bytes});
  _queuedBytes += bytes;
  FileStep([&element](BinaryQueue& queue) { return queue.Add(element); });
}

void AnalyticsSinkCore::DropOldest() {
  // The front records are the ones in the current request. Dropping one lowers the count so that
  // RunSendLoop later removes only what is left of the batch: with 50 in flight and 3 dropped
  // meanwhile, it removes 47 and no newer event.
  if (_inFlight > 0) --_inFlight;
  RemoveFront(1);
  ++_dropped;
  // Offline for long, every event drops one: the count is written later.
  if (_unreportedDrops++ == 0)
    Write(_logger->Error(), "Analytics queue is full: dropping its oldest events; their count follows when it drains");
}

void AnalyticsSinkCore::ReportDrops() {
  if (_unreportedDrops == 0) return;
  // The exchange resets the count, so a later call, such as the destructor's, does not report the
  // same drops again.
  Write(_logger->Error(), "Analytics queue was full: dropped its {} oldest events", std::exchange(_unreportedDrops, 0));
}

// The count must not exceed the queue's size, as front() is taken unchecked. The file is changed
// in one step for the whole count.
void AnalyticsSinkCore::RemoveFront(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    _queuedBytes -= _events.front().bytes;
    _events.pop_front();
  }
  FileStep([count](BinaryQueue& queue) { return queue.Dequeue(static_cast<std::int64_t>(count)); });
}

void AnalyticsSinkCore::FileStep(const std::function<QueueStatus(BinaryQueue&)>& step) {
  if (!_fileQueue) return;
  const DateTime start = _proxy->GetDateTimeNowUtc();
  if (const QueueStatus done = step(*_fileQueue); !done.Ok()) {
    // The file no longer follows the queue: it is left as it is (what it
    // holds may come again after a restart) and the run goes on from memory.
    _fileQueue.reset();
    Write(_logger->Error(), "Analytics queue file [{}] cannot be written; events are kept in memory only: {}",
          _queuePath.string(), done.message);
    return;
  }
  Logging::ILogHandler* verbose = _logger->Verbose();
  if (!Logging::IsEnabled(verbose)) return;
  // The difference is divided by 10,000 to give milliseconds: a count of 25,000 is logged as 2.5
  // ms.
  const double elapsedMs = static_cast<double>((_proxy->GetDateTimeNowUtc() - start).count()) / 10'000.0;
  verbose->Log(fmt::format("Saving {} event queue took {} ms", _events.size(), elapsedMs));
}

// With a startup duration of 60,000, the startup delay applies at 59.9 seconds after launch and
// the normal one from 60 seconds on.
std::int32_t AnalyticsSinkCore::BatchingDelayMs() const {
  const AnalyticsConfigData config = _proxy->GetConfigData();
  const double sinceStartMs = engine::PlayerLoop::Current().time().realtime_since_startup() * 1000.0;
  return sinceStartMs < config.AnalyticsBatchingStartupDuration ? config.AnalyticsBatchingDelayStartup
                                                                : config.AnalyticsBatchingDelay;
}

engine::Task<> AnalyticsSinkCore::WaitForTokenAndDelay() {
  const engine::CancellationToken destroyed = destroyed_.Token();
  const DateTime start = _proxy->GetDateTimeNowUtc();
  co_await _proxy->InitCallTask();
  if (destroyed.IsCancellationRequested()) co_return;
  // Time spent on the init call counts towards the delay: with a delay of 5000 ms and 2000 ms
  // waited, 3000 remain; after 7000 ms there is no further wait.
  const auto waitedMs = std::chrono::duration_cast<std::chrono::milliseconds>(_proxy->GetDateTimeNowUtc() - start);
  const std::int64_t remainingMs = BatchingDelayMs() - waitedMs.count();
  if (remainingMs > 0) co_await engine::Delay(static_cast<double>(remainingMs) / 1000.0, engine::DelayType::Unscaled);
}

void AnalyticsSinkCore::BuildBody(std::size_t count) {
  // Anything but a carrier network is reported as wifi, no connection included.
  const bool carrier =
      engine::Network::InternetReachability() == engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  _requestBuilder.clear();
  _requestBuilder += "{ \"wifi\" : ";
  _requestBuilder += carrier ? "false" : "true";
  _requestBuilder += ", \"token\" : ";
  AppendJsonString(_requestBuilder, _proxy->Token().value_or(""));
  _requestBuilder += ", \"events\" : [";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) _requestBuilder += ", ";
    // The record already holds JSON text, so it goes in as it is, without quoting.
    _requestBuilder += _events[i].record.Json;
  }
  _requestBuilder += "] }";
}

engine::Task<> AnalyticsSinkCore::RunSendLoop() {
  const engine::CancellationToken destroyed = destroyed_.Token();
  // Offline, the loop retries for as long as the game runs: one delay for every retry.
  engine::PeriodicDelay retry(kRetrySeconds, engine::DelayType::Unscaled);
  while (!_events.empty()) {
    // Taken anew each round. Events queued during the request go to the back, outside this count.
    _inFlight = std::min(_events.size(), kBatchSize);
    Write(_logger->Verbose(), "Sending {} events to server", _inFlight);
    BuildBody(_inFlight);
    const int status = co_await _proxy->SendAnalyticsEventsAsync(_requestBuilder);
    if (destroyed.IsCancellationRequested()) co_return;
    // Read only after the reply, since DropOldest may have lowered it. It is zeroed so that drops
    // during the retry wait are not counted against a batch that is no longer under way.
    const std::size_t sent = std::exchange(_inFlight, 0);
    if (IsAccepted(status)) {
      RemoveFront(sent);
    } else if (IsRejectedForGood(status)) {
      Write(_logger->Error(), "The analytics backend refused {} events with status {}; they are dropped", sent, status);
      _dropped += static_cast<std::int64_t>(sent);
      RemoveFront(sent);
    } else {
      // The batch stays queued and is rebuilt next round, so the retry carries the current token
      // and may include newer events.
      co_await retry.Next();
      if (destroyed.IsCancellationRequested()) co_return;
    }
  }
  ReportDrops();
  // No co_await lies between the last look at the queue and this line, so no event from this
  // thread can slip in and be left without a loop.
  _sendLoopActive = false;
}

}  // namespace Calmorren::Analytics
