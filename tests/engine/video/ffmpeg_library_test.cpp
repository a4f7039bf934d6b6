#include "engine/video/ffmpeg_library.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace engine {
namespace {

constexpr const char* kMissing = "libglimo_missing.so.1";

TEST(FfmpegLibraryTest, TheBuiltLibrariesResolveEveryCall) {
  auto opened = FfmpegLibrary::Open(FfmpegLibrary::kBuilt);
  const auto* library = std::get_if<FfmpegLibrary>(&opened);
  ASSERT_NE(library, nullptr) << std::get<std::string>(opened);
#define GLIMO_EXPECT_RESOLVED(lib, name) EXPECT_NE(library->api().name, nullptr) << #name;
  GLIMO_FFMPEG_FUNCTIONS(GLIMO_EXPECT_RESOLVED)
#undef GLIMO_EXPECT_RESOLVED
  // The calls are the library's own: one answers as FFmpeg does.
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  EXPECT_EQ(library->api().av_strerror(AVERROR_EOF, text, sizeof text), 0);
  EXPECT_STREQ(text, "End of file");
}

TEST(FfmpegLibraryTest, LoadsOnceForTheProcess) {
  const auto first = LoadFfmpeg();
  ASSERT_TRUE(std::holds_alternative<const FfmpegApi*>(first)) << std::get<std::string>(first);
  EXPECT_EQ(std::get<const FfmpegApi*>(LoadFfmpeg()), std::get<const FfmpegApi*>(first));
}

// Each library that cannot be opened is named in the error.
TEST(FfmpegLibraryTest, AMissingLibraryIsNamed) {
  using Sonames = FfmpegLibrary::Sonames;
  const FfmpegLibrary::Sonames built = FfmpegLibrary::kBuilt;
  for (const auto slot : {&Sonames::avformat, &Sonames::avcodec, &Sonames::avutil, &Sonames::swscale}) {
    Sonames sonames = built;
    sonames.*slot = kMissing;
    const auto opened = FfmpegLibrary::Open(sonames);
    const auto* error = std::get_if<std::string>(&opened);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->find("cannot load FFmpeg"), std::string::npos) << *error;
    EXPECT_NE(error->find(kMissing), std::string::npos) << *error;
  }
}

// A library that opens but lacks a call (another library, or another version)
// is refused, naming the call.
TEST(FfmpegLibraryTest, ALibraryWithoutACallIsRefused) {
  FfmpegLibrary::Sonames sonames = FfmpegLibrary::kBuilt;
  sonames.swscale = sonames.avutil;
  const auto opened = FfmpegLibrary::Open(sonames);
  const auto* error = std::get_if<std::string>(&opened);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(*error, std::string(sonames.avutil) + " has no sws_getCachedContext");
}

}  // namespace
}  // namespace engine
