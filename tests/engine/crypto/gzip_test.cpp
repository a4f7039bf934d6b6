/*
 * Compresses strings with GzipDeflate and checks that inflating gives them back, through one
 * GzipInflate call or through a GzipInflater fed in slices. InflateInPieces carries the second
 * path: a callback gathers the output, Feed takes the slices in order and Finish ends the stream.
 * Input that is broken or inflates past the output bound must throw std::runtime_error on both
 * paths.
 */
#include "engine/crypto/gzip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace engine::crypto {
namespace {

TEST(GzipTest, RoundTripsTextAndBinary) {
  // The explicit length 3 keeps the string from ending at its leading NUL byte.
  for (const std::string& text : {std::string("hello"), std::string(200000, 'z'), std::string("\0\x01\xff", 3)})
    EXPECT_EQ(GzipInflate(GzipDeflate(text)), text);
}

TEST(GzipTest, ReadsConcatenatedMembersAsOneStream) {
  EXPECT_EQ(GzipInflate(GzipDeflate("ab") + GzipDeflate("cd")), "abcd");
}

TEST(GzipTest, RefusesBrokenInput) {
  const std::string whole = GzipDeflate(std::string(5000, 'q'));
  for (const std::string& bad : {std::string(), std::string("not gzip at all"), whole.substr(0, whole.size() / 2)})
    EXPECT_THROW((void)GzipInflate(bad), std::runtime_error) << bad.size();
}

TEST(GzipTest, StopsAtTheOutputBound) {
  EXPECT_THROW((void)GzipInflate(GzipDeflate(std::string(10000, 'a')), 1000), std::runtime_error);
  EXPECT_EQ(GzipInflate(GzipDeflate(std::string(1000, 'a')), 1000).size(), 1000u);
}

// Pieces of any size, members split anywhere: the same output as one call.
class GzipInflaterPieces : public ::testing::TestWithParam<std::size_t> {};

// Finish is called once after the last slice, and a stream that stops early has to be refused by
// then; with empty input Feed is never called.
std::string InflateInPieces(const std::string& compressed, std::size_t piece, std::uint64_t max_output = 1 << 30) {
  std::string out;
  GzipInflater inflater(
      [&out](std::span<const std::uint8_t> chunk) {
        out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
      },
      max_output);
  for (std::size_t at = 0; at < compressed.size(); at += piece) {
    const std::string_view part = std::string_view(compressed).substr(at, piece);
    inflater.Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(part.data()), part.size()));
  }
  inflater.Finish();
  return out;
}

TEST_P(GzipInflaterPieces, GivesTheWholeStream) {
  std::string big(300000, '\0');
  // Values run from 0 to 250 and repeat every 251 bytes: i = 1 gives 7919 % 251 = 138.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) % 251);
  const std::string compressed = GzipDeflate(big) + GzipDeflate("tail") + GzipDeflate("");
  EXPECT_EQ(InflateInPieces(compressed, GetParam()), big + "tail");
}

TEST_P(GzipInflaterPieces, RefusesAStreamCutShortOrCorrupt) {
  const std::string whole = GzipDeflate(std::string(50000, 'q'));
  // A gzip member ends in a four-byte checksum and a four-byte length, so this cut removes the
  // length alone.
  EXPECT_THROW((void)InflateInPieces(whole.substr(0, whole.size() - 4), GetParam()), std::runtime_error);
  std::string corrupt = whole;
  corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x5a);
  EXPECT_THROW((void)InflateInPieces(corrupt, GetParam()), std::runtime_error);
  EXPECT_THROW((void)InflateInPieces(whole + "junk", GetParam()), std::runtime_error);
}

TEST_P(GzipInflaterPieces, StopsAtTheOutputBound) {
  // One byte over the bound throws; exactly 100000 passes.
  EXPECT_THROW((void)InflateInPieces(GzipDeflate(std::string(100001, 'a')), GetParam(), 100000), std::runtime_error);
  EXPECT_EQ(InflateInPieces(GzipDeflate(std::string(100000, 'a')), GetParam(), 100000).size(), 100000u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GzipInflaterPieces, ::testing::Values(1, 7, 4096, 1 << 20));

}  // namespace
}  // namespace engine::crypto
