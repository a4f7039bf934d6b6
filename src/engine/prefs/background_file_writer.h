#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/file_saver.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine {

// Writes the game's saves on a thread of its own (the only one besides the
// main thread), so the main thread never waits on the disk for them.
// Saves made during a frame wait in the frame's batch, where a later save of
// a file replaces an earlier one; EndFrame hands the batch to the writer,
// which writes the files in the order they were first saved, one after
// another, each atomically (WriteFileAtomically), merging the saves of a
// file that are still waiting. A save equal to the last one of its file is
// not made again. A failed save is reported on the main thread at the next
// EndFrame and stays pending, tried again with the next batch. Written turns
// true once the writer has put a mark's saves on disk. Flush, and the
// destructor at quit, hand everything over and wait until it is
// written. Every member is for the main thread.
// A written job's map node, paths and text buffer come back for the next
// save, so a file saved again and again (the session record's once-a-second
// save) costs no heap allocation once its buffers are grown.
class BackgroundFileWriter final : public FileSaver {
 public:
  BackgroundFileWriter();
  ~BackgroundFileWriter() override;
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  void Save(const std::filesystem::path& target, std::string_view bytes, Replaced replaced) override;
  bool Remove(const std::filesystem::path& target) override;
  [[nodiscard]] std::optional<Contents> Pending(const std::filesystem::path& target) const override;
  [[nodiscard]] Mark Marked() const override { return saves_; }
  [[nodiscard]] bool Written(Mark mark) const override;

  // Hands the frame's saves to the writer and reports what it failed.
  void EndFrame();
  // Calls EndFrame last in each frame of `loop`, which must end first.
  void EndFramesOf(PlayerLoop& loop);
  // Hands everything over, failed saves too, and waits until the writer is
  // done; then reports what it failed.
  void Flush();

 private:
  struct Job {
    Contents contents;
    Replaced replaced;
    // The number of the oldest save merged into the job.
    Mark since;
    // Of the node's file, kept with the node like its text.
    AtomicFilePaths paths;
  };
  using Jobs = std::map<std::filesystem::path, Job>;
  using Node = Jobs::node_type;
  // Files in the order of their first save, each with its last job.
  struct Queue {
    std::vector<Jobs::iterator> order;
    Jobs jobs;

    // Puts `node` in, or its job over a waiting one of its file, which then
    // still stands for the older saves; what is left over goes to `spare`.
    void Put(Node node, std::vector<Node>& spare);
    // Moves every job of `from` in, in its order.
    void Take(Queue& from, std::vector<Node>& spare);
    [[nodiscard]] const Job* Find(const std::filesystem::path& target) const;
    [[nodiscard]] bool empty() const { return order.empty(); }
  };

  void Put(const std::filesystem::path& target, std::optional<std::string_view> bytes, Replaced replaced);
  // A node for `target`: a spare one when there is any.
  Node NodeFor(const std::filesystem::path& target);
  void HandOver(bool withFailed);
  void Report();
  void Run();

  // The main thread's.
  Queue batch_;
  std::map<std::filesystem::path, Contents> last_;
  std::vector<Node> spare_;
  Mark saves_ = 0;
  // Shared with the writer, under lock_.
  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  Queue waiting_;
  Node writing_;
  Queue failed_;
  // Written nodes, for the main thread to take back.
  std::vector<Node> written_;
  std::vector<std::pair<LogType, std::string>> reports_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
