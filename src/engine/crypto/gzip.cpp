#include "engine/crypto/gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace engine::crypto {
namespace {

// 15 window bits plus 16: gzip framing only, no raw zlib streams.
constexpr int kGzipWindowBits = 15 + 16;

class InflateStream {
 public:
  InflateStream() {
    if (inflateInit2(&stream_, kGzipWindowBits) != Z_OK) throw std::runtime_error("gzip: cannot start inflate");
  }
  ~InflateStream() { inflateEnd(&stream_); }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
  z_stream& get() { return stream_; }

 private:
  z_stream stream_{};
};

}  // namespace

void GzipInflate(std::span<const std::uint8_t> compressed,
                 const std::function<void(std::span<const std::uint8_t>)>& sink, std::uint64_t max_output) {
  if (compressed.empty()) throw std::runtime_error("gzip: no data");
  InflateStream inflater;
  z_stream& stream = inflater.get();
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::array<std::uint8_t, 64 * 1024> chunk{};
  std::uint64_t produced = 0;
  for (;;) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_BUF_ERROR) throw std::runtime_error("gzip: truncated data");
    if (status != Z_OK && status != Z_STREAM_END)
      throw std::runtime_error(std::string("gzip: corrupt data (") + (stream.msg ? stream.msg : "unknown") + ")");
    const std::size_t count = chunk.size() - stream.avail_out;
    produced += count;
    if (produced > max_output) throw std::runtime_error("gzip: inflated data is too large");
    if (count > 0) sink(std::span<const std::uint8_t>(chunk.data(), count));
    if (status == Z_STREAM_END) {
      if (stream.avail_in == 0) return;
      // Concatenated members are one stream, as gunzip reads them.
      if (inflateReset(&stream) != Z_OK) throw std::runtime_error("gzip: cannot continue inflate");
      continue;
    }
  }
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
  std::string out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("gzip: deflate failed");
  out.resize(stream.total_out);
  return out;
}

}  // namespace engine::crypto
