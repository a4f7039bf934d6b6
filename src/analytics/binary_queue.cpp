/*
 * Keeps byte elements in a ring buffer inside one file, with the positions mirrored in memory.
 * Initialize must succeed before elements are added, visited or dequeued; it creates the file if
 * needed and walks the whole chain of lengths. Add writes an element behind the last one, wraps to
 * the start of the data area when the tail is too short, or lets Expand double the buffer. Reading
 * and dequeuing both step through ReadLength, which knows where the tail part ends and the wrapped
 * part begins.
 */
#include "analytics/binary_queue.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/little_endian.h"

namespace Calmorren::Analytics {
namespace {

// Expand zero-fills and copies in pieces of at most this size, so its memory use does not grow
// with the buffer.
constexpr std::int64_t kChunk = 64 * 1024;
constexpr std::int64_t kLengthSize = 4;

QueueStatus Corrupt(const std::string& what) { return {QueueStatus::Code::Corrupt, "Corrupt binary queue: " + what}; }
QueueStatus Io(const std::string& what) { return {QueueStatus::Code::Io, what}; }
QueueStatus Full(const std::string& what) { return {QueueStatus::Code::Full, what}; }

}  // namespace

// The limit is raised to at least the initial size, because CreateFile makes a buffer of that size
// and ReadHeader would reject it under a smaller limit.
BinaryQueue::BinaryQueue(std::filesystem::path path, std::int64_t maxBufferSize)
    : path_(std::move(path)), maxBufferSize_(std::max(maxBufferSize, kInitialBufferSize)) {}

// While ringed, the unused gap between the tail part and the end of the data area counts as used.
// With a buffer of 102400, a first start of 50040 and a last end of 1040, the result is 1040 +
// 102400 - 50040 = 53400.
std::int64_t BinaryQueue::UsedBytes() const {
  return Ringed() ? lastElementEnd_ + bufferSize_ - firstElementStart_ : lastElementEnd_ - firstElementStart_;
}

void BinaryQueue::RequireOpen() const {
  if (!opened_) throw std::logic_error("The binary queue is not open");
}

QueueStatus BinaryQueue::Initialize() {
  if (opened_) return {};
  QueueStatus status = Open();
  // The queue counts as open only after every check has passed; closing the file on failure lets a
  // later call start over.
  if (status.Ok())
    opened_ = true;
  else
    file_.close();
  return status;
}

QueueStatus BinaryQueue::Open() {
  std::error_code error;
  const bool exists = std::filesystem::exists(path_, error);
  if (error) return Io("Cannot look for " + path_.string() + ": " + error.message());
  // An in-and-out stream does not create a missing file, so it has to exist before the open below.
  if (!exists)
    if (QueueStatus created = CreateFile(); !created.Ok()) return created;
  file_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
  if (!file_) return Io("Cannot open " + path_.string());
  if (QueueStatus header = ReadHeader(); !header.Ok()) return header;
  return CheckElements();
}

QueueStatus BinaryQueue::CreateFile() {
  // The file is built under another name and renamed when complete, so a failed write never leaves
  // a partial file at path_. The inner block closes the stream before the rename.
  std::filesystem::path temporary = path_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    std::string header;
    // The order of the fields must match ReadHeader and WriteHeader. All three positions start at
    // 40, which means empty and not ringed.
    for (const std::int64_t value : {kInitialBufferSize, kHeaderSize, kHeaderSize, kHeaderSize, std::int64_t{0}})
      AppendLittleEndian(header, value);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    const std::string zeros(static_cast<std::size_t>(kInitialBufferSize), '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    out.flush();
    if (!out) return Io("Cannot write " + temporary.string());
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
  if (error) return Io("Cannot move " + temporary.string() + " into place: " + error.message());
  return {};
}

QueueStatus BinaryQueue::ReadHeader() {
  std::error_code error;
  const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(path_, error));
  if (error) return Io("Cannot size " + path_.string() + ": " + error.message());
  if (fileSize < kHeaderSize) return Corrupt("file shorter than its header");
  std::string header(static_cast<std::size_t>(kHeaderSize), '\0');
  if (QueueStatus read = ReadAt(0, header.data(), kHeaderSize); !read.Ok()) return read;
  const std::string_view bytes(header);
  bufferSize_ = ReadLittleEndian<std::int64_t>(bytes.substr(0));
  firstElementStart_ = ReadLittleEndian<std::int64_t>(bytes.substr(8));
  lastUnringedElementEnd_ = ReadLittleEndian<std::int64_t>(bytes.substr(16));
  lastElementEnd_ = ReadLittleEndian<std::int64_t>(bytes.substr(24));
  elementCount_ = ReadLittleEndian<std::int64_t>(bytes.substr(32));

  // The limit is the one given to this object: a file that grew under a larger limit is reported
  // as Corrupt when opened with a smaller one.
  if (bufferSize_ <= 0 || bufferSize_ > maxBufferSize_) return Corrupt("buffer size " + std::to_string(bufferSize_));
  if (fileSize < kHeaderSize + bufferSize_) return Corrupt("file shorter than its buffer");
  const std::int64_t end = kHeaderSize + bufferSize_;
  // A position equal to the end is valid, since an element may finish exactly there.
  for (const std::int64_t position : {firstElementStart_, lastUnringedElementEnd_, lastElementEnd_})
    if (position < kHeaderSize || position > end)
      return Corrupt("position " + std::to_string(position) + " out of range");
  // Every element takes at least its four length bytes, which bounds the count before
  // CheckElements loops over it.
  if (elementCount_ < 0 || elementCount_ > UsedBytes() / kLengthSize) return Corrupt("element count");
  if (Ringed() && lastUnringedElementEnd_ < firstElementStart_) return Corrupt("ring positions");
  return {};
}

// Follows the lengths from the first element and requires the chain to finish exactly at
// lastElementEnd_, in the part of the ring the header implies. Bodies are not read.
QueueStatus BinaryQueue::CheckElements() {
  Cursor cursor{firstElementStart_, false};
  for (std::int64_t i = 0; i < elementCount_; ++i) {
    std::int32_t length = 0;
    if (QueueStatus read = ReadLength(cursor, length); !read.Ok()) return read;
    cursor.position += kLengthSize + length;
  }
  // ReadLength wraps only when another element follows, so a tail part that is used up after the
  // last element is handled here.
  if (Ringed() && !cursor.wrapped && cursor.position == lastUnringedElementEnd_) cursor = {kHeaderSize, true};
  if (cursor.position != lastElementEnd_ || Ringed() != cursor.wrapped)
    return Corrupt("elements do not end at the last end");
  return {};
}

// Leaves the cursor at the element's length field, after a wrap if one was due; the caller steps
// over the element itself.
QueueStatus BinaryQueue::ReadLength(Cursor& cursor, std::int32_t& length) {
  if (Ringed() && !cursor.wrapped && cursor.position == lastUnringedElementEnd_) cursor = {kHeaderSize, true};
  // Before the wrap the elements end at lastUnringedElementEnd_; after it, or without a ring, they
  // end at lastElementEnd_.
  const std::int64_t segmentEnd = Ringed() && !cursor.wrapped ? lastUnringedElementEnd_ : lastElementEnd_;
  if (cursor.position + kLengthSize > segmentEnd) return Corrupt("element header past its segment");
  std::string bytes(kLengthSize, '\0');
  if (QueueStatus read = ReadAt(cursor.position, bytes.data(), kLengthSize); !read.Ok()) return read;
  length = ReadLittleEndian<std::int32_t>(bytes);
  if (length < 0 || cursor.position + kLengthSize + length > segmentEnd)
    return Corrupt("element length " + std::to_string(length));
  return {};
}

QueueStatus BinaryQueue::Add(std::string_view element) {
  RequireOpen();
  const std::int64_t length = static_cast<std::int64_t>(element.size());
  if (length > maxBufferSize_ / 2) return Full("Element too large: " + std::to_string(length));
  const std::int64_t size = length + kLengthSize;
  const std::int64_t tail = kHeaderSize + bufferSize_ - lastElementEnd_;
  // When the tail cannot hold the element, it is given up and the element goes to the start. With
  // first start 50040, last end 102040 and buffer 102400, the tail is 400; an element of 996 bytes
  // needs 1000, so skip is 400 and the new last end is 1040.
  std::int64_t skip = tail < size && !Ringed() ? tail : 0;
  // Reaching the buffer size exactly also expands: a full ring would have its last end equal to
  // its first start, which reads as an empty queue.
  if (skip + size + UsedBytes() >= bufferSize_) {
    // One doubling may leave too little room behind the last element (a
    // ringed queue, a large element): grow until the element fits there.
    do {
      if (QueueStatus expanded = Expand(); !expanded.Ok()) return expanded;
    } while (kHeaderSize + bufferSize_ - lastElementEnd_ < size);
    skip = 0;
  }
  // Also covers a last end already at the end of the data area, where skip is 0.
  if (lastElementEnd_ + skip == kHeaderSize + bufferSize_) lastElementEnd_ = kHeaderSize;

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  AppendLittleEndian(bytes, static_cast<std::int32_t>(length));
  bytes += element;
  // The element is written before the header that counts it, so the header never points at bytes
  // not yet handed to the stream.
  if (QueueStatus written = WriteAt(lastElementEnd_, bytes.data(), size); !written.Ok()) return written;
  lastElementEnd_ += size;
  // Without a ring both ends move together. After a wrap lastUnringedElementEnd_ stays put and
  // marks where the tail part stops.
  if (lastElementEnd_ >= firstElementStart_) lastUnringedElementEnd_ = lastElementEnd_;
  ++elementCount_;
  if (QueueStatus written = WriteHeader(); !written.Ok()) return written;
  return Flush();
}

QueueStatus BinaryQueue::Expand() {
  // The size only doubles, so it may stop short of the limit: with the default limit of 67108864
  // it goes from 102400 up to 52428800, and the next doubling is refused.
  if (bufferSize_ * 2 > maxBufferSize_) return Full("The binary queue is full");
  const std::string zeros(static_cast<std::size_t>(std::min(kChunk, bufferSize_)), '\0');
  // The file has to be physically longer before the header announces the doubled buffer, because
  // ReadHeader rejects a file shorter than its buffer.
  for (std::int64_t written = 0; written < bufferSize_;) {
    const std::int64_t n = std::min<std::int64_t>(static_cast<std::int64_t>(zeros.size()), bufferSize_ - written);
    if (QueueStatus status = WriteAt(kHeaderSize + bufferSize_ + written, zeros.data(), n); !status.Ok()) return status;
    written += n;
  }
  if (Ringed()) {
    // Move the wrapped part behind the tail part; the target lies past the
    // first element, so the regions never overlap.
    std::string chunk;
    const std::int64_t moved = lastElementEnd_ - kHeaderSize;
    for (std::int64_t done = 0; done < moved;) {
      const std::int64_t n = std::min(kChunk, moved - done);
      chunk.resize(static_cast<std::size_t>(n));
      if (QueueStatus read = ReadAt(kHeaderSize + done, chunk.data(), n); !read.Ok()) return read;
      if (QueueStatus written = WriteAt(lastUnringedElementEnd_ + done, chunk.data(), n); !written.Ok()) return written;
      done += n;
    }
    lastUnringedElementEnd_ += moved;
    // The queue is no longer ringed, so the room behind the last element is one continuous
    // stretch.
    lastElementEnd_ = lastUnringedElementEnd_;
  }
  bufferSize_ *= 2;
  return WriteHeader();
}

QueueStatus BinaryQueue::Dequeue(std::int64_t count) {
  if (count > elementCount_) throw std::out_of_range("You tried to dequeue more items than are in the binary queue.");
  if (count < 0) throw std::invalid_argument("You tried to dequeue negative number of events. This is not allowed.");
  RequireOpen();
  for (std::int64_t i = 0; i < count; ++i) {
    // The tail part is used up, so the front moves to the wrapped part and the queue stops being
    // ringed. This can hold for the very first element, when an empty queue wrapped on Add.
    if (Ringed() && firstElementStart_ == lastUnringedElementEnd_) {
      firstElementStart_ = kHeaderSize;
      lastUnringedElementEnd_ = lastElementEnd_;
    }
    Cursor cursor{firstElementStart_, false};
    std::int32_t length = 0;
    if (QueueStatus read = ReadLength(cursor, length); !read.Ok()) return read;
    firstElementStart_ += kLengthSize + length;
    --elementCount_;
  }
  // The header is written once for the whole batch, after all the steps have succeeded.
  if (QueueStatus written = WriteHeader(); !written.Ok()) return written;
  return Flush();
}

// The view passed to the action is valid only during that call, as the buffer is reused. The
// action must not add or dequeue, because the loop reads the live count and positions.
QueueStatus BinaryQueue::ForEach(const std::function<void(std::string_view element)>& action) {
  RequireOpen();
  Cursor cursor{firstElementStart_, false};
  std::string body;
  for (std::int64_t i = 0; i < elementCount_; ++i) {
    std::int32_t length = 0;
    if (QueueStatus read = ReadLength(cursor, length); !read.Ok()) return read;
    body.resize(static_cast<std::size_t>(length));
    if (QueueStatus read = ReadAt(cursor.position + kLengthSize, body.data(), length); !read.Ok()) return read;
    cursor.position += kLengthSize + length;
    action(body);
  }
  return {};
}

// Works on a closed queue too and ignores a failed removal. The queue needs Initialize again
// before further use.
void BinaryQueue::Delete() {
  file_.close();
  opened_ = false;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

QueueStatus BinaryQueue::WriteHeader() {
  std::string header;
  for (const std::int64_t value :
       {bufferSize_, firstElementStart_, lastUnringedElementEnd_, lastElementEnd_, elementCount_})
    AppendLittleEndian(header, value);
  return WriteAt(0, header.data(), kHeaderSize);
}

QueueStatus BinaryQueue::ReadAt(std::int64_t position, char* data, std::int64_t size) {
  // Each access seeks first; a file stream also requires this when switching between reading and
  // writing.
  file_.seekg(position);
  file_.read(data, static_cast<std::streamsize>(size));
  if (!file_ || file_.gcount() != size) {
    // A failed stream refuses all further work until cleared, so the error is reported once and
    // later calls can try again.
    file_.clear();
    return Io("Cannot read " + path_.string() + " at " + std::to_string(position));
  }
  return {};
}

QueueStatus BinaryQueue::WriteAt(std::int64_t position, const char* data, std::int64_t size) {
  file_.seekp(position);
  file_.write(data, static_cast<std::streamsize>(size));
  if (!file_) {
    file_.clear();
    return Io("Cannot write " + path_.string() + " at " + std::to_string(position));
  }
  return {};
}

// Writes may sit in the stream's buffer, so some errors show up only here.
QueueStatus BinaryQueue::Flush() {
  file_.flush();
  if (!file_) {
    file_.clear();
    return Io("Cannot flush " + path_.string());
  }
  return {};
}

}  // namespace Calmorren::Analytics
