/*
 * Drives a file-backed queue of byte strings through growth, wrapping, reopening, damage and I/O
 * failure, checking both what the queue reports and what lies on disk. The file is a 40-byte
 * header of five little-endian int64 fields, then a data area where each element is a four-byte
 * length and its body. On a fresh queue MakeRinged leaves older elements in the tail and the
 * newest at the data start; FileHeader and Contents then expose positions and order. A queue takes
 * elements only after Initialize has succeeded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/binary_queue.h"
#include "analytics/little_endian.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"

namespace Calmorren::Analytics {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Header fields in file order. Positions count from the start of the file, so 40 is the first data
// byte. `lastUnringed` is where the tail part ends and `last` where the newest element ends; the
// two are equal while nothing is wrapped.
struct Header {
  std::int64_t bufferSize, first, lastUnringed, last, count;
  bool operator==(const Header&) const = default;
};

// Lets a failed EXPECT_EQ print the five numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Header& h) {
  return out << h.bufferSize << "/" << h.first << "/" << h.lastUnringed << "/" << h.last << "/" << h.count;
}

// Element i of a run: 1,000 bytes of one letter, so order shows.
std::string Body(int i, std::size_t size = 1000) { return std::string(size, static_cast<char>('a' + i % 26)); }

class BinaryQueueTest : public ::testing::Test {
 protected:
  // Reads from disk, not from the queue's accessors, so a position updated only in memory would
  // fail the comparison. `bytes` must outlive `view`, which merely points into it.
  [[nodiscard]] Header FileHeader() const {
    const std::string bytes = engine::ReadWholeFile(path_);
    const std::string_view view(bytes);
    return Header{ReadLittleEndian<std::int64_t>(view.substr(0)), ReadLittleEndian<std::int64_t>(view.substr(8)),
                  ReadLittleEndian<std::int64_t>(view.substr(16)), ReadLittleEndian<std::int64_t>(view.substr(24)),
                  ReadLittleEndian<std::int64_t>(view.substr(32))};
  }
  // Copies each body, so the result does not depend on how long the views handed to the callback
  // stay valid.
  static std::vector<std::string> Contents(BinaryQueue& queue) {
    std::vector<std::string> bodies;
    EXPECT_TRUE(queue.ForEach([&](std::string_view body) { bodies.emplace_back(body); }).Ok());
    return bodies;
  }
  // Fills the tail, frees the front, then wraps one element to 40.
  void MakeRinged(BinaryQueue& queue) {
    // 101 records of 1,004 bytes end at 101,444. One more would end at 102,448, past the file's
    // 102,440, so it needs the room that the dequeue frees.
    for (int i = 0; i < 101; ++i) EXPECT_TRUE(queue.Add(Body(i)).Ok());
    EXPECT_TRUE(queue.Dequeue(10).Ok());
    EXPECT_TRUE(queue.Add(Body(101)).Ok());
  }

  // Declared before `path_`, whose initializer uses it.
  engine::testing::ScopedDataFolder folder_;
  std::filesystem::path path_ = folder_.path() / "queue";
};

TEST_F(BinaryQueueTest, ANewFileIsTheHeaderAndAnEmptyDataArea) {
  BinaryQueue queue(path_);
  EXPECT_FALSE(queue.Exists());
  EXPECT_TRUE(queue.Initialize().Ok());
  // Initializing an open queue again succeeds and leaves it empty, as the header check below
  // shows.
  EXPECT_TRUE(queue.Initialize().Ok());
  EXPECT_EQ(std::filesystem::file_size(path_), 102'440u);
  EXPECT_EQ(FileHeader(), (Header{102400, 40, 40, 40, 0}));
  EXPECT_EQ(queue.TotalFileSize(), 102'440);
  EXPECT_FALSE(std::filesystem::exists(path_.string() + ".tmp"));
  EXPECT_TRUE(Contents(queue).empty());
}

TEST_F(BinaryQueueTest, AnElementThatDoesNotFitTheTailWrapsToTheDataStart) {
  BinaryQueue queue(path_);
  EXPECT_TRUE(queue.Initialize().Ok());
  MakeRinged(queue);
  EXPECT_TRUE(queue.Ringed());
  // Ten dequeued records move `first` to 10,080; the tail still ends at 101,444 and the wrapped
  // record at 1,044. 101 - 10 + 1 gives the count of 92.
  EXPECT_EQ(FileHeader(), (Header{102400, 40 + 10 * 1004, 40 + 101 * 1004, 40 + 1004, 92}));
  std::vector<std::string> expected;
  for (int i = 10; i <= 101; ++i) expected.push_back(Body(i));
  EXPECT_THAT(Contents(queue), ElementsAreArray(expected));

  // The tail holds elements 10 to 100, which is 91. Removing them puts `first` at the tail's end,
  // and reading must still carry on at the data start to find element 101.
  EXPECT_TRUE(queue.Dequeue(91).Ok());  // the whole tail part
  EXPECT_EQ(queue.firstElementStart(), queue.lastUnringedElementEnd());
  EXPECT_THAT(Contents(queue), ElementsAre(Body(101)));
  EXPECT_TRUE(queue.Dequeue(1).Ok());
  EXPECT_EQ(FileHeader(), (Header{102400, 40 + 1004, 40 + 1004, 40 + 1004, 0}));
  EXPECT_FALSE(queue.Ringed());

  // An empty queue keeps its positions; the next element goes behind them.
  EXPECT_TRUE(queue.Add("next").Ok());
  EXPECT_EQ(FileHeader(), (Header{102400, 40 + 1004, 40 + 1004 + 8, 40 + 1004 + 8, 1}));
}

TEST_F(BinaryQueueTest, ARingedQueueThatIsFullMovesItsWrappedPartAndDoubles) {
  BinaryQueue queue(path_);
  EXPECT_TRUE(queue.Initialize().Ok());
  MakeRinged(queue);
  // With element 101 these make nine wrapped records, 9,036 of the 10,040 freed bytes. A tenth
  // would end exactly where the first element starts, and that Add grows the queue instead.
  for (int i = 102; i < 110; ++i) EXPECT_TRUE(queue.Add(Body(i)).Ok());  // fills the front up to the first element
  EXPECT_EQ(queue.bufferSize(), 102'400);
  EXPECT_TRUE(queue.Add(Body(110)).Ok());
  EXPECT_FALSE(queue.Ringed());
  EXPECT_EQ(queue.bufferSize(), 204'800);
  EXPECT_EQ(std::filesystem::file_size(path_), 204'840u);
  // `first` stays put while the nine wrapped records and the new one go behind the tail: 101 + 10
  // = 111 records from the data start, 101 of them live.
  EXPECT_EQ(FileHeader(), (Header{204800, 40 + 10 * 1004, 40 + 111 * 1004, 40 + 111 * 1004, 101}));
  std::vector<std::string> expected;
  for (int i = 10; i <= 110; ++i) expected.push_back(Body(i));
  EXPECT_THAT(Contents(queue), ElementsAreArray(expected));
}

// One doubling leaves less room than these elements need.
TEST_F(BinaryQueueTest, ALargeElementGrowsTheQueueUntilItFits) {
  BinaryQueue queue(path_);
  EXPECT_TRUE(queue.Initialize().Ok());
  const std::string large = Body(3, 300'000);
  EXPECT_TRUE(queue.Add("small").Ok());
  EXPECT_TRUE(queue.Add(large).Ok());
  // The two elements take 9 + 300,004 bytes, more than 204,800, so the area doubles twice in one
  // Add.
  EXPECT_EQ(queue.bufferSize(), 409'600);
  MakeRinged(queue);
  // At 500,004 bytes this fits neither behind the last element nor in the space the dequeue freed
  // at the front. The reopened queue then proves that the grown file is consistent on disk.
  EXPECT_TRUE(queue.Add(Body(4, 500'000)).Ok());
  EXPECT_LE(queue.lastElementEnd(), 40 + queue.bufferSize());
  BinaryQueue reopened(path_);
  EXPECT_TRUE(reopened.Initialize().Ok());
  const auto bodies = Contents(reopened);
  ASSERT_GE(bodies.size(), 2u);
  EXPECT_EQ(bodies.back(), Body(4, 500'000));
}

TEST_F(BinaryQueueTest, DequeueChecksItsCount) {
  BinaryQueue queue(path_);
  EXPECT_TRUE(queue.Initialize().Ok());
  EXPECT_TRUE(queue.Add("one").Ok());
  const Header before = FileHeader();
  EXPECT_TRUE(queue.Dequeue(0).Ok());
  EXPECT_EQ(FileHeader(), before);
  try {
    // A count outside the queue's range is a caller's error and throws, unlike a full or corrupt
    // queue, which comes back as a status. Both throws must leave the header untouched.
    static_cast<void>(queue.Dequeue(2));
    ADD_FAILURE();
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "You tried to dequeue more items than are in the binary queue.");
  }
  try {
    static_cast<void>(queue.Dequeue(-1));
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "You tried to dequeue negative number of events. This is not allowed.");
  }
  EXPECT_EQ(FileHeader(), before);
}

TEST_F(BinaryQueueTest, ARestartReadsBackTheSameBodiesInOrder) {
  {
    BinaryQueue queue(path_);
    EXPECT_TRUE(queue.Initialize().Ok());
    MakeRinged(queue);
  }
  BinaryQueue reopened(path_);
  EXPECT_TRUE(reopened.Initialize().Ok());
  EXPECT_TRUE(reopened.Ringed());
  const auto bodies = Contents(reopened);
  ASSERT_EQ(bodies.size(), 92u);
  EXPECT_EQ(bodies.front(), Body(10));
  EXPECT_EQ(bodies.back(), Body(101));
}

TEST_F(BinaryQueueTest, TheQueueStopsAtItsUpperBound) {
  BinaryQueue queue(path_, 204'800);
  EXPECT_TRUE(queue.Initialize().Ok());
  for (int i = 0; i < 150; ++i) EXPECT_TRUE(queue.Add(Body(i)).Ok());
  // 150 records use 150,600 bytes; 60,004 more would need 210,604, above the 204,800 limit given
  // to the constructor.
  EXPECT_EQ(queue.Add(Body(150, 60'000)).code, QueueStatus::Code::Full);
  EXPECT_EQ(queue.Add(Body(0, 110'000)).code, QueueStatus::Code::Full);
}

// Damaged files are refused at open, never read past their data.
TEST_F(BinaryQueueTest, ACorruptFileIsRefused) {
  {
    BinaryQueue queue(path_);
    EXPECT_TRUE(queue.Initialize().Ok());
    MakeRinged(queue);
  }
  const std::string good = engine::ReadWholeFile(path_);
  struct Damage {
    const char* what;
    std::size_t offset;
    std::int64_t value;
    int width;
  };
  // Each row overwrites one field of a valid wrapped file. The count must equal the elements
  // found, so 91 and 93 are both refused for 92. A wrapped length of 1,001 would end that element
  // at 1,045, one byte past the recorded end.
  const Damage damages[] = {
      {"zero buffer", 0, 0, 8},
      {"negative buffer", 0, -5, 8},
      {"buffer beyond the file", 0, 204'800, 8},
      {"huge buffer", 0, INT64_MAX, 8},
      {"first before the data", 8, 39, 8},
      {"first past the data", 8, 102'441, 8},
      {"last unringed past the data", 16, 200'000, 8},
      {"last moved", 24, 40 + 2 * 1004, 8},
      {"negative count", 32, -1, 8},
      {"count too high", 32, 93, 8},
      {"count too low", 32, 91, 8},
      {"huge count", 32, INT64_MAX, 8},
      {"first element length", 40 + 10 * 1004, 2'000'000'000, 4},
      {"negative element length", 40 + 10 * 1004, -4, 4},
      {"wrapped element length", 40, 1001, 4},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Starts from the intact bytes each time, so damage never adds up between rows.
    std::string bytes = good;
    std::string value;
    if (damage.width == 8)
      AppendLittleEndian(value, damage.value);
    else
      AppendLittleEndian(value, static_cast<std::int32_t>(damage.value));
    bytes.replace(damage.offset, value.size(), value);
    engine::WriteFileAtomically(path_, bytes);
    BinaryQueue queue(path_);
    EXPECT_EQ(queue.Initialize().code, QueueStatus::Code::Corrupt);
  }
  // Thirty bytes are fewer than the header itself needs.
  engine::WriteFileAtomically(path_, good.substr(0, 30));
  BinaryQueue cut(path_);
  EXPECT_EQ(cut.Initialize().code, QueueStatus::Code::Corrupt);
}

// A file that cannot be made or read is an outcome, and the queue stays closed.
TEST_F(BinaryQueueTest, AFileSystemFailureIsAnIoResult) {
  engine::WriteFileAtomically(folder_.path() / "plain", "not a folder");
  // The first parent is a plain file and the second does not exist; Initialize creates neither
  // folder.
  const std::filesystem::path unreachable[] = {folder_.path() / "plain" / "queue",
                                               folder_.path() / "missing" / "queue"};
  for (const std::filesystem::path& path : unreachable) {
    SCOPED_TRACE(path.string());
    BinaryQueue queue(path);
    const QueueStatus opened = queue.Initialize();
    EXPECT_EQ(opened.code, QueueStatus::Code::Io);
    EXPECT_THAT(opened.message, ::testing::HasSubstr(path.filename().string()));
    EXPECT_THROW(static_cast<void>(queue.Add("one")), std::logic_error) << "a closed queue is misuse";
  }
}

}  // namespace
}  // namespace Calmorren::Analytics
