#include "engine/prefs/background_file_writer.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace engine {

void BackgroundFileWriter::Queue::Put(const std::filesystem::path& target, Job job) {
  if (const auto waiting = jobs.find(target); waiting != jobs.end())
    job.since = std::min(job.since, waiting->second.since);
  const auto [it, added] = jobs.insert_or_assign(target, std::move(job));
  if (added) order.push_back(target);
}

const BackgroundFileWriter::Job* BackgroundFileWriter::Queue::Find(const std::filesystem::path& target) const {
  const auto it = jobs.find(target);
  return it == jobs.end() ? nullptr : &it->second;
}

BackgroundFileWriter::BackgroundFileWriter() : thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  Flush();
  {
    const std::lock_guard guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BackgroundFileWriter::Save(const std::filesystem::path& target, std::string bytes, Replaced replaced) {
  Put(target, std::move(bytes), replaced);
}

bool BackgroundFileWriter::Remove(const std::filesystem::path& target) {
  const std::optional<Contents> pending = Pending(target);
  const bool there = pending ? pending->has_value() : Files().Exists(target);
  Put(target, std::nullopt, Replaced::Dropped);
  return there;
}

void BackgroundFileWriter::Put(const std::filesystem::path& target, Contents contents, Replaced replaced) {
  const auto last = last_.find(target);
  if (last != last_.end() && last->second == contents) return;
  last_.insert_or_assign(target, contents);
  batch_.Put(target, Job{std::move(contents), replaced, ++saves_});
}

std::optional<FileSaver::Contents> BackgroundFileWriter::Pending(const std::filesystem::path& target) const {
  if (const Job* job = batch_.Find(target)) return job->contents;
  const std::lock_guard guard(lock_);
  if (const Job* job = waiting_.Find(target)) return job->contents;
  if (writing_ && writing_->first == target) return writing_->second.contents;
  if (const auto failed = failed_.find(target); failed != failed_.end()) return failed->second.contents;
  return std::nullopt;
}

bool BackgroundFileWriter::Written(Mark mark) const {
  const auto named = [mark](const auto& entry) { return entry.second.since <= mark; };
  if (std::ranges::any_of(batch_.jobs, named)) return false;
  const std::lock_guard guard(lock_);
  return !std::ranges::any_of(waiting_.jobs, named) && !(writing_ && named(*writing_)) &&
         !std::ranges::any_of(failed_, named);
}

void BackgroundFileWriter::EndFrame() {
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
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
  }
  Report();
}

void BackgroundFileWriter::HandOver(bool withFailed) {
  {
    const std::lock_guard guard(lock_);
    // Failed saves go first: they are older than the batch.
    if (withFailed || !batch_.empty()) {
      for (auto& [target, job] : failed_)
        if (!waiting_.Find(target)) waiting_.Put(target, std::move(job));
      failed_.clear();
    }
    for (const auto& target : batch_.order) waiting_.Put(target, std::move(batch_.jobs.at(target)));
  }
  batch_ = {};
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
    if (waiting_.empty()) return;
    const std::filesystem::path target = waiting_.order.front();
    waiting_.order.erase(waiting_.order.begin());
    writing_.emplace(target, std::move(waiting_.jobs.extract(target).mapped()));
    const Job& job = writing_->second;
    lock.unlock();
    std::optional<std::pair<LogType, std::string>> report;
    try {
      if (job.contents) {
        if (auto warning = WriteFileAtomicallyQuietly(target, *job.contents, job.replaced))
          report.emplace(LogType::Warning, std::move(*warning));
      } else {
        RemoveFile(target);
      }
    } catch (const std::exception& error) {
      report.emplace(LogType::Error, "File [" + target.string() + "] could not be saved (" + error.what() +
                                         "); it is saved again with the next save");
    }
    lock.lock();
    if (report && report->first == LogType::Error) {
      // A later save of the file waiting now stands for this one too.
      if (const auto later = waiting_.jobs.find(target); later != waiting_.jobs.end())
        later->second.since = std::min(later->second.since, job.since);
      else
        failed_.insert_or_assign(target, job);
    }
    if (report) reports_.push_back(std::move(*report));
    writing_.reset();
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
