#pragma once

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/prefs/file_system.h"

namespace engine::testing {

// Files in memory, put in use for the object's life. A chosen call of each
// kind can fail (EIO); the process can be stopped before a chosen step (a
// call that changes files), as a kill would; and Crash() keeps only what a
// real disk would have after a power cut: file bytes that were synced,
// folder entries whose folder was synced.
class FaultyFileSystem final : public FileSystem {
 public:
  enum class Call { Read, CreateFolders, Open, Write, Sync, Close, Rename, Link, Remove, SyncFolder };

  // Thrown by the step StopBefore chose. Not a std::exception, so the code
  // under test cannot catch it and go on as a killed process could not.
  struct Stopped {};

  FaultyFileSystem() : scope_(*this) {}

  // The `nth` call of `kind` from now on (1 = the next one) fails.
  void FailNth(Call kind, int nth) { failures_[kind].insert(counts_[kind] + nth); }
  // Every call of `kind` from now on fails.
  void FailAll(Call kind) { fail_all_.insert(kind); }
  void Heal() {
    failures_.clear();
    fail_all_.clear();
  }

  // The `nth` step from now on (1 = the next one) throws Stopped instead of
  // happening, and every step after it does nothing: the process is dead.
  void StopBefore(int nth) { stop_at_ = steps_ + nth; }
  // A new process on the files the stopped one left.
  void Restart() {
    stop_at_ = 0;
    dead_ = false;
    open_.clear();
  }
  // The steps taken so far.
  [[nodiscard]] int steps() const { return steps_; }

  // Drops every byte and folder entry not yet synced.
  void Crash() {
    entries_ = durable_entries_;
    for (auto& [path, file] : entries_) file->data = file->synced;
    open_.clear();
  }

  // Puts a file in place as if long since on disk.
  void Plant(const std::filesystem::path& path, std::string bytes) {
    auto file = std::make_shared<Inode>();
    file->data = file->synced = std::move(bytes);
    entries_[path] = durable_entries_[path] = file;
  }

  // The targets of every rename so far: the files saves replaced.
  [[nodiscard]] const std::vector<std::filesystem::path>& renamed_to() const { return renamed_to_; }
  // The most bytes one Write call was handed.
  [[nodiscard]] std::size_t largest_write() const { return largest_write_; }
  [[nodiscard]] std::vector<std::filesystem::path> Paths() const {
    std::vector<std::filesystem::path> paths;
    for (const auto& [path, file] : entries_) paths.push_back(path);
    return paths;
  }

  bool Exists(const std::filesystem::path& path) override { return entries_.contains(path) || folders_.contains(path); }
  bool IsFolder(const std::filesystem::path& path) override { return folders_.contains(path); }
  std::string Read(const std::filesystem::path& path) override {
    Count(Call::Read, path);
    const auto it = entries_.find(path);
    if (it == entries_.end()) Fail("cannot open", path, ENOENT);
    return it->second->data;
  }
  void CreateFolders(const std::filesystem::path& folder) override {
    if (!Step(Call::CreateFolders, folder)) return;
    for (std::filesystem::path step = folder; !step.empty() && step != step.root_path(); step = step.parent_path())
      folders_.insert(step);
  }
  Handle Open(const std::filesystem::path& path) override {
    if (!Step(Call::Open, path)) return 0;
    if (!folders_.contains(path.parent_path())) Fail("cannot open", path, ENOENT);
    auto& file = entries_[path];
    if (!file) file = std::make_shared<Inode>();
    file->data.clear();
    open_[++last_handle_] = {path, file};
    return last_handle_;
  }
  void Write(Handle handle, std::string_view bytes) override {
    if (dead_) return;
    auto& [path, file] = open_.at(handle);
    if (!Step(Call::Write, path)) return;
    file->data += bytes;
    largest_write_ = std::max(largest_write_, bytes.size());
  }
  void Sync(Handle handle) override {
    if (dead_) return;
    auto& [path, file] = open_.at(handle);
    if (!Step(Call::Sync, path)) return;
    file->synced = file->data;
  }
  void Close(Handle handle) override {
    if (dead_) return;
    const auto path = open_.at(handle).first;
    if (!Step(Call::Close, path)) return;
    open_.erase(handle);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (!Step(Call::Rename, to)) return;
    const auto it = entries_.find(from);
    if (it == entries_.end()) Fail("cannot rename", from, ENOENT);
    entries_[to] = it->second;
    entries_.erase(from);
    renamed_to_.push_back(to);
  }
  void Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (!Step(Call::Link, to)) return;
    const auto it = entries_.find(from);
    if (it == entries_.end()) Fail("cannot link", from, ENOENT);
    if (Exists(to)) Fail("cannot link", to, EEXIST);
    entries_[to] = it->second;
  }
  bool Remove(const std::filesystem::path& path) override {
    if (!Step(Call::Remove, path)) return false;
    return entries_.erase(path) > 0;
  }
  void SyncFolder(const std::filesystem::path& folder) override {
    if (!Step(Call::SyncFolder, folder)) return;
    std::erase_if(durable_entries_, [&](const auto& entry) { return entry.first.parent_path() == folder; });
    for (const auto& [path, file] : entries_)
      if (path.parent_path() == folder) durable_entries_[path] = file;
  }

 private:
  struct Inode {
    std::string data;
    std::string synced;
  };

  [[noreturn]] static void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
  }
  void Count(Call kind, const std::filesystem::path& path) {
    const int nth = ++counts_[kind];
    if (fail_all_.contains(kind) || failures_[kind].contains(nth)) Fail("injected failure", path, EIO);
  }
  // False when the process is dead and the step must not happen.
  bool Step(Call kind, const std::filesystem::path& path) {
    if (dead_) return false;
    if (++steps_ == stop_at_) {
      dead_ = true;
      throw Stopped{};
    }
    Count(kind, path);
    return true;
  }

  std::map<std::filesystem::path, std::shared_ptr<Inode>> entries_;
  std::map<std::filesystem::path, std::shared_ptr<Inode>> durable_entries_;
  std::set<std::filesystem::path> folders_;
  std::map<Handle, std::pair<std::filesystem::path, std::shared_ptr<Inode>>> open_;
  Handle last_handle_ = 0;
  std::map<Call, int> counts_;
  std::map<Call, std::set<int>> failures_;
  std::set<Call> fail_all_;
  std::vector<std::filesystem::path> renamed_to_;
  std::size_t largest_write_ = 0;
  int steps_ = 0;
  int stop_at_ = 0;
  bool dead_ = false;
  ScopedFileSystem scope_;
};

}  // namespace engine::testing
