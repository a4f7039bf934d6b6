#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace Calmorren::Analytics {

// The outcome of a queue operation that the file can make fail: a corrupt
// file, a failed read or write, or a queue at its upper bound. `message` is
// for the log.
struct [[nodiscard]] QueueStatus {
  enum class Code { Ok, Corrupt, Io, Full };
  Code code = Code::Ok;
  std::string message;
  [[nodiscard]] bool Ok() const { return code == Code::Ok; }
};

// A first-in-first-out queue of byte elements in one file: a 40-byte header
// (little-endian int64 bufferSize, firstElementStart,
// lastUnringedElementEnd, lastElementEnd, elementCount) and a ring-buffer
// data area of bufferSize bytes behind it. An element is an int32 length
// and its bytes, and never straddles the end of the data area. Every change
// rewrites the header and flushes, so a crash leaves the old or the new
// state. Every length and position read from the file is checked; a bad
// one is reported as Corrupt. Misuse (an unopened queue, a bad dequeue
// count) throws. Main thread only, one owner.
class BinaryQueue {
 public:
  static constexpr std::int64_t kHeaderSize = 40;
  static constexpr std::int64_t kInitialBufferSize = 102'400;
  static constexpr std::int64_t kDefaultMaxBufferSize = 64LL * 1024 * 1024;

  // Touches nothing on disk. The data area never grows past `maxBufferSize`.
  explicit BinaryQueue(std::filesystem::path path, std::int64_t maxBufferSize = kDefaultMaxBufferSize);

  // Creates the file when missing (through a temporary file), then opens it
  // and checks its header and elements. A second call does nothing. On
  // failure the queue stays closed.
  QueueStatus Initialize();
  // Full when the element cannot fit within the upper bound.
  QueueStatus Add(std::string_view element);
  // Drops `count` elements from the front.
  QueueStatus Dequeue(std::int64_t count);
  // Visits every element body, oldest first.
  QueueStatus ForEach(const std::function<void(std::string_view element)>& action);

  [[nodiscard]] bool Ringed() const { return lastElementEnd_ < firstElementStart_; }
  [[nodiscard]] std::int64_t UsedBytes() const;
  [[nodiscard]] std::int64_t TotalFileSize() const { return kHeaderSize + bufferSize_; }
  // False also when the file system cannot tell.
  [[nodiscard]] bool Exists() const {
    std::error_code unknown;
    return std::filesystem::exists(path_, unknown);
  }
  void Delete();

  [[nodiscard]] std::int64_t bufferSize() const { return bufferSize_; }
  [[nodiscard]] std::int64_t firstElementStart() const { return firstElementStart_; }
  [[nodiscard]] std::int64_t lastUnringedElementEnd() const { return lastUnringedElementEnd_; }
  [[nodiscard]] std::int64_t lastElementEnd() const { return lastElementEnd_; }
  [[nodiscard]] std::int64_t elementCount() const { return elementCount_; }

 private:
  struct Cursor {
    std::int64_t position;
    bool wrapped;
  };

  void RequireOpen() const;
  QueueStatus Open();
  QueueStatus CreateFile();
  QueueStatus ReadHeader();
  QueueStatus WriteHeader();
  QueueStatus Expand();
  QueueStatus CheckElements();
  // The length of the element at the cursor, checked against its segment;
  // moves the cursor to 40 first when the tail part is used up.
  QueueStatus ReadLength(Cursor& cursor, std::int32_t& length);
  QueueStatus ReadAt(std::int64_t position, char* data, std::int64_t size);
  QueueStatus WriteAt(std::int64_t position, const char* data, std::int64_t size);
  QueueStatus Flush();

  std::filesystem::path path_;
  std::int64_t maxBufferSize_;
  std::fstream file_;
  bool opened_ = false;
  std::int64_t bufferSize_ = kInitialBufferSize;
  std::int64_t firstElementStart_ = kHeaderSize;
  std::int64_t lastUnringedElementEnd_ = kHeaderSize;
  std::int64_t lastElementEnd_ = kHeaderSize;
  std::int64_t elementCount_ = 0;
};

}  // namespace Calmorren::Analytics
