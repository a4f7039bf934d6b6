/*
 * Moves file saves from the main thread to one writer thread and brings the outcome back. A save
 * enters batch_, HandOver shifts the batch into waiting_, and Run takes one job at a time through
 * writing_ to the disk, then on to written_ or, after a failure with no later save waiting, to
 * failed_. Jobs travel as map nodes, so their text and path buffers are handed on rather than
 * copied, and finished ones return to spare_ for reuse. The main thread uses batch_, last_ and
 * spare_ without the lock; the queues both threads use are guarded by lock_.
 */
#include "engine/prefs/background_file_writer.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>

namespace engine {

namespace {

// Puts `bytes` (none: a removal) into `contents`, keeping its buffer.
void Assign(FileSaver::Contents& contents, std::optional<std::string_view> bytes) {
  if (!bytes)
    contents.reset();
  else if (contents)
    contents->assign(*bytes);
  else
    contents.emplace(*bytes);
}

bool Same(const FileSaver::Contents& contents, std::optional<std::string_view> bytes) {
  return contents.has_value() == bytes.has_value() && (!contents || *contents == *bytes);
}

}  // namespace

// The job in `node` is the newer one. When its file already waits, the two jobs swap places: the
// file keeps its position in the order, and the old job's buffers leave with the node. A job with
// since 7 put over one with since 3 leaves the new contents waiting with since 3.
void BackgroundFileWriter::Queue::Put(Node node, std::vector<Node>& spare) {
  if (const auto waiting = jobs.find(node.key()); waiting != jobs.end()) {
    node.mapped().since = std::min(node.mapped().since, waiting->second.since);
    std::swap(waiting->second, node.mapped());
    spare.push_back(std::move(node));
    return;
  }
  order.push_back(jobs.insert(std::move(node)).position);
}

void BackgroundFileWriter::Queue::Take(Queue& from, std::vector<Node>& spare) {
  for (const auto it : from.order) Put(from.jobs.extract(it), spare);
  from.order.clear();
}

const BackgroundFileWriter::Job* BackgroundFileWriter::Queue::Find(const std::filesystem::path& target) const {
  const auto it = jobs.find(target);
  return it == jobs.end() ? nullptr : &it->second;
}

// thread_ is the last member declared, so everything Run touches is built before it starts.
BackgroundFileWriter::BackgroundFileWriter() : thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  Flush();
  {
    // Set under the lock, or the writer could test the flag, miss the notify and then sleep for
    // good.
    const std::lock_guard guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundFileWriter::Save(const std::filesystem::path& target, std::string_view bytes, Replaced replaced) {
  Put(target, bytes, replaced);
}

bool BackgroundFileWriter::Remove(const std::filesystem::path& target) {
  // Asked before Put, which would itself leave a removal pending. A pending save counts as there
  // and a pending removal as gone, whatever the disk still holds.
  const std::optional<Contents> pending = Pending(target);
  const bool there = pending ? pending->has_value() : Files().Exists(target);
  Put(target, std::nullopt, Replaced::Dropped);
  return there;
}

void BackgroundFileWriter::Put(const std::filesystem::path& target, std::optional<std::string_view> bytes,
                               Replaced replaced) {
  // last_ holds what was last asked for, not what is on disk. The first save of a file goes
  // through regardless, as there is nothing to compare it with.
  if (const auto last = last_.find(target); last == last_.end())
    last_.emplace(target, bytes ? Contents(*bytes) : Contents());
  else if (Same(last->second, bytes))
    return;
  else
    Assign(last->second, bytes);
  ++saves_;
  if (const auto waiting = batch_.jobs.find(target); waiting != batch_.jobs.end()) {
    // It still stands for the older saves of the frame.
    Assign(waiting->second.contents, bytes);
    waiting->second.replaced = replaced;
    return;
  }
  Node node = NodeFor(target);
  Assign(node.mapped().contents, bytes);
  node.mapped().replaced = replaced;
  node.mapped().since = saves_;
  batch_.Put(std::move(node), spare_);
}

BackgroundFileWriter::Node BackgroundFileWriter::NodeFor(const std::filesystem::path& target) {
  auto found = std::ranges::find_if(spare_, [&target](const Node& node) { return node.key() == target; });
  if (found == spare_.end() && !spare_.empty()) found = std::prev(spare_.end());
  if (found == spare_.end()) {
    Jobs made;
    made.emplace(target, Job{std::nullopt, Replaced::Dropped, 0, AtomicFilePaths(target)});
    return made.extract(made.begin());
  }
  std::swap(*found, spare_.back());
  Node node = std::move(spare_.back());
  spare_.pop_back();
  if (node.key() != target) {
    node.key() = target;
    node.mapped().paths = AtomicFilePaths(target);
  }
  return node;
}

// Looks from the newest place to the oldest, so a save in the batch hides an older one of the same
// file still being written. An outer nullopt means nothing is pending, an inner one a pending
// removal.
std::optional<FileSaver::Contents> BackgroundFileWriter::Pending(const std::filesystem::path& target) const {
  if (const Job* job = batch_.Find(target)) return job->contents;
  const std::lock_guard guard(lock_);
  if (const Job* job = waiting_.Find(target)) return job->contents;
  if (!writing_.empty() && writing_.key() == target) return writing_.mapped().contents;
  if (const Job* job = failed_.Find(target)) return job->contents;
  return std::nullopt;
}

// A job holds a mark back while its oldest merged save is at or below it. With mark 5, a job
// merged from saves 4 and 8 has since 4 and still counts; one begun at 6 does not. One lock spans
// the three shared places, so a job the writer moves between them cannot be missed.
bool BackgroundFileWriter::Written(Mark mark) const {
  const auto named = [mark](const auto& entry) { return entry.second.since <= mark; };
  if (std::ranges::any_of(batch_.jobs, named)) return false;
  const std::lock_guard guard(lock_);
  return !std::ranges::any_of(waiting_.jobs, named) && !(!writing_.empty() && writing_.mapped().since <= mark) &&
         !std::ranges::any_of(failed_.jobs, named);
}

void BackgroundFileWriter::EndFrame() {
  // With an empty batch nothing is handed over, so a failed save is not tried again in every idle
  // frame.
  if (!batch_.empty()) HandOver(false);
  Report();
}

void BackgroundFileWriter::EndFramesOf(PlayerLoop& loop) {
  loop.Add(
      LoopPhase::EndOfFrame, [this] { EndFrame(); }, std::numeric_limits<int>::max());
}

void BackgroundFileWriter::Flush() {
  HandOver(true);
  {
    std::unique_lock lock(lock_);
    idle_.wait(lock, [this] { return waiting_.empty() && writing_.empty(); });
  }
  Report();
}

void BackgroundFileWriter::HandOver(bool withFailed) {
  {
    const std::lock_guard guard(lock_);
    // Failed saves go first: they are older than the batch.
    if (withFailed || !batch_.empty()) {
      for (const auto it : failed_.order) {
        Node node = failed_.jobs.extract(it);
        if (waiting_.Find(node.key()))
          spare_.push_back(std::move(node));
        else
          waiting_.Put(std::move(node), spare_);
      }
      failed_.order.clear();
    }
    waiting_.Take(batch_, spare_);
    for (Node& node : written_) spare_.push_back(std::move(node));
    written_.clear();
  }
  wake_.notify_all();
}

void BackgroundFileWriter::Report() {
  std::vector<std::pair<LogType, std::string>> reports;
  {
    const std::lock_guard guard(lock_);
    reports.swap(reports_);
  }
  for (const auto& [type, message] : reports) Log::Write(type, message);
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(lock_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // An empty queue here means stopping_ is set; jobs still waiting are written before the thread
    // ends.
    if (waiting_.empty()) return;
    const auto next = waiting_.order.front();
    waiting_.order.erase(waiting_.order.begin());
    writing_ = waiting_.jobs.extract(next);
    // Only this thread changes writing_, so it reads it unlocked.
    const std::filesystem::path& target = writing_.key();
    const Job& job = writing_.mapped();
    lock.unlock();
    std::optional<std::pair<LogType, std::string>> report;
    try {
      if (job.contents) {
        if (auto warning = WriteFileAtomicallyQuietly(job.paths, *job.contents, job.replaced))
          report.emplace(LogType::Warning, std::move(*warning));
      } else {
        RemoveFile(target);
      }
    } catch (const std::exception& error) {
      report.emplace(LogType::Error, "File [" + target.string() + "] could not be saved (" + error.what() +
                                         "); it is saved again with the next save");
    }
    lock.lock();
    const auto later = waiting_.jobs.find(target);
    if (report && report->first == LogType::Error && later == waiting_.jobs.end()) {
      // written_ takes any leftover node here, since spare_ belongs to the main thread.
      failed_.Put(std::move(writing_), written_);
    } else {
      // A later save of the file waiting now stands for this one too.
      if (report && report->first == LogType::Error) later->second.since = std::min(later->second.since, job.since);
      written_.push_back(std::move(writing_));
    }
    if (report) reports_.push_back(std::move(*report));
    // writing_ was emptied by the move above, so a waiting Flush finds both its conditions met.
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
