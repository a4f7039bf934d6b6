#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine::crypto {

// Inflates a gzip stream that arrives in pieces (a download), handing each
// decoded chunk to `sink` in order: Feed each piece, then Finish. Feed
// throws std::runtime_error on corrupt data and once the output would pass
// `max_output` bytes; Finish throws when the stream stopped short.
class GzipInflater {
 public:
  using Sink = std::function<void(std::span<const std::uint8_t>)>;

  explicit GzipInflater(Sink sink, std::uint64_t max_output = std::uint64_t{1} << 30);
  ~GzipInflater();
  GzipInflater(const GzipInflater&) = delete;
  GzipInflater& operator=(const GzipInflater&) = delete;

  void Feed(std::span<const std::uint8_t> compressed);
  void Finish();

 private:
  struct Stream;
  bool Step(int status);

  std::unique_ptr<Stream> stream_;
  Sink sink_;
  std::uint64_t max_output_;
  std::uint64_t produced_ = 0;
  bool fed_ = false;
  bool member_done_ = false;
};

// Inflates a gzip stream (one or more members), handing each decoded chunk
// to `sink` in order. Throws std::runtime_error on corrupt or truncated data
// and when the output would pass `max_output` bytes (a bound against
// decompression bombs from outside input).
void GzipInflate(std::span<const std::uint8_t> compressed,
                 const std::function<void(std::span<const std::uint8_t>)>& sink,
                 std::uint64_t max_output = std::uint64_t{1} << 30);

// The whole inflated content as bytes in a string.
std::string GzipInflate(std::string_view compressed, std::uint64_t max_output = std::uint64_t{1} << 30);

// Compresses `data` as one gzip member (for tests and the local backend).
std::string GzipDeflate(std::string_view data);

}  // namespace engine::crypto
