/*
 * Inflates gzip data piece by piece with zlib and also packs a string into one gzip member. Feed
 * and Finish run inflate into one shared 64 KiB chunk, and Step passes what each call produced to
 * the sink after checking the size limit. The chunk is reused, so a sink has to copy what it wants
 * to keep. The one-shot GzipInflate functions are built on the same Feed and Finish calls.
 */
#include "engine/crypto/gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace engine::crypto {
namespace {

// 15 window bits plus 16: gzip framing only, no raw zlib streams.
constexpr int kGzipWindowBits = 15 + 16;

}  // namespace

// Not copyable because zlib's internal state points back to its z_stream. If the constructor
// throws, the destructor does not run, so inflateEnd is called just for a stream that was started.
struct GzipInflater::Stream {
  Stream() {
    if (inflateInit2(&z, kGzipWindowBits) != Z_OK) throw std::runtime_error("gzip: cannot start inflate");
  }
  ~Stream() { inflateEnd(&z); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  z_stream z{};
  std::array<std::uint8_t, 64 * 1024> chunk{};
};

GzipInflater::GzipInflater(Sink sink, std::uint64_t max_output)
    : stream_(std::make_unique<Stream>()), sink_(std::move(sink)), max_output_(max_output) {}

GzipInflater::~GzipInflater() = default;

// Hands the output of one inflate call on; true once the member ended.
bool GzipInflater::Step(int status) {
  // avail_out is the unused room: with 60000 of 65536 bytes left, this call made 5536.
  const std::size_t count = stream_->chunk.size() - stream_->z.avail_out;
  produced_ += count;
  // Tested before the sink is called, so the sink never receives bytes beyond the limit.
  if (produced_ > max_output_) throw std::runtime_error("gzip: inflated data is too large");
  if (count > 0) sink_(std::span<const std::uint8_t>(stream_->chunk.data(), count));
  return status == Z_STREAM_END;
}

void GzipInflater::Feed(std::span<const std::uint8_t> compressed) {
  if (compressed.empty()) return;
  fed_ = true;
  z_stream& z = stream_->z;
  z.next_in = const_cast<Bytef*>(compressed.data());
  z.avail_in = static_cast<uInt>(compressed.size());
  while (z.avail_in > 0) {
    // Reset waits until more input is there. A stream that ends exactly at a member's end keeps
    // member_done_ true, which is how Finish knows it is complete.
    if (member_done_) {
      // Concatenated members are one stream, as gunzip reads them.
      if (inflateReset(&z) != Z_OK) throw std::runtime_error("gzip: cannot continue inflate");
      member_done_ = false;
    }
    z.next_out = stream_->chunk.data();
    z.avail_out = static_cast<uInt>(stream_->chunk.size());
    const int status = inflate(&z, Z_NO_FLUSH);
    // Z_BUF_ERROR: every byte taken, the member needs more.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
      throw std::runtime_error(std::string("gzip: corrupt data (") + (z.msg ? z.msg : "unknown") + ")");
    member_done_ = Step(status);
    if (status == Z_BUF_ERROR) break;
  }
}

void GzipInflater::Finish() {
  // Empty pieces do not set fed_, so a stream made up of nothing else ends here.
  if (!fed_) throw std::runtime_error("gzip: no data");
  z_stream& z = stream_->z;
  // What the inflater still holds once its input is all taken.
  while (!member_done_) {
    z.next_out = stream_->chunk.data();
    z.avail_out = static_cast<uInt>(stream_->chunk.size());
    const int status = inflate(&z, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("gzip: truncated data");
    // A full chunk may mean more output is waiting, so the loop goes round again. Room left over
    // without the member's end means the input ran out early.
    const bool had_room = z.avail_out > 0;
    member_done_ = Step(status);
    if (!member_done_ && had_room) throw std::runtime_error("gzip: truncated data");
  }
}

void GzipInflate(std::span<const std::uint8_t> compressed,
                 const std::function<void(std::span<const std::uint8_t>)>& sink, std::uint64_t max_output) {
  GzipInflater inflater(sink, max_output);
  inflater.Feed(compressed);
  inflater.Finish();
}

std::string GzipInflate(std::string_view compressed, std::uint64_t max_output) {
  std::string out;
  GzipInflate(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(compressed.data()), compressed.size()),
      [&out](std::span<const std::uint8_t> chunk) {
        out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
      },
      max_output);
  return out;
}

std::string GzipDeflate(std::string_view data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip: cannot start deflate");
  // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH can
  // complete; the string is cut to the real length afterwards.
  std::string out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  // Freed before the status test so that a failure does not leak zlib's state; total_out lives in
  // the struct and stays readable.
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("gzip: deflate failed");
  out.resize(stream.total_out);
  return out;
}

}  // namespace engine::crypto
