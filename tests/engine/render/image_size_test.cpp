/*
 * Feeds hand-built PNG and JPEG headers, some cut short or out of order, to the size reader and
 * compares the width and height it returns. The builders write no picture data that could be
 * decoded, so a size can come from the header alone. Input without a complete, well-placed header
 * must give no size.
 */
#include "engine/render/image_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

std::optional<ImageSize> SizeOf(const std::string& bytes) {
  return ReadImageSize(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// A PNG's signature and header chunk (its checksum left out: only the
// size is read).
std::string PngHead(std::uint32_t width, std::uint32_t height) {
  // The explicit length keeps the zero bytes; built from the pointer alone, the string would end
  // at the first of them.
  std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) head.push_back(static_cast<char>(value >> shift));
  return head + std::string("\x08\0\0\0\0", 5);
}

// A JPEG's segments up to its frame header: a JFIF marker, fill bytes, then
// a baseline (or progressive) start of frame of 640 x 480.
std::string JpegHead(char frameMarker) {
  std::string jfif("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
  const std::string frame("\xFF\xFF\xFF", 3);
  // A frame header gives the height before the width: 01 E0 is 480 and 02 80 is 640.
  std::string sof("\xC0\x00\x11\x08\x01\xE0\x02\x80\x03", 9);
  sof[0] = frameMarker;
  return jfif + frame + sof + std::string(9, '\x11');
}

TEST(ImageSizeTest, TheHeaderGivesTheDeclaredSizeWithoutDecoding) {
  // A PNG needs 24 bytes here, 16 up to the chunk type and 8 for the two sizes; 20 bytes stop
  // after the width. The JPEG cut at 26 ends just before its height. Marker C4 lies among the
  // frame markers' numbers but introduces Huffman tables, so it must not be read as a frame.
  const struct {
    const char* name;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  } cases[] = {
      {"a PNG", PngHead(300, 20) + std::string(64, '\0'), std::pair{300, 20}},
      {"a PNG's header alone", PngHead(8192, 1).substr(0, 24), std::pair{8192, 1}},
      {"a PNG cut inside its header", PngHead(8, 8).substr(0, 20), std::nullopt},
      {"a PNG whose first chunk is not its header", PngHead(8, 8).replace(12, 4, "IDAT"), std::nullopt},
      {"a baseline JPEG", JpegHead('\xC0'), std::pair{640, 480}},
      {"a progressive JPEG", JpegHead('\xC2'), std::pair{640, 480}},
      {"a JPEG whose table comes before any frame", std::string("\xFF\xD8\xFF\xC4\x00\x02\xFF\xDA\x00\x02", 10),
       std::nullopt},
      {"a JPEG cut short", JpegHead('\xC0').substr(0, 26), std::nullopt},
      {"text", "not a picture at all", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto size = SizeOf(c.bytes);
    // Stops the test on a mismatch, so the code below never dereferences an empty optional on
    // either side.
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (!size) continue;
    EXPECT_EQ(size->width, c.size->first);
    EXPECT_EQ(size->height, c.size->second);
  }
}

}  // namespace
}  // namespace engine
