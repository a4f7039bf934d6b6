#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace engine {

// The FFmpeg calls the decoder makes, each with the library that holds it.
#define GLIMO_FFMPEG_FUNCTIONS(X)           \
  X(avutil, av_strerror)                    \
  X(avutil, av_log_set_level)               \
  X(avutil, av_dict_set)                    \
  X(avutil, av_dict_free)                   \
  X(avutil, av_frame_alloc)                 \
  X(avutil, av_frame_free)                  \
  X(avcodec, av_packet_alloc)               \
  X(avcodec, av_packet_free)                \
  X(avcodec, av_packet_unref)               \
  X(avcodec, avcodec_alloc_context3)        \
  X(avcodec, avcodec_free_context)          \
  X(avcodec, avcodec_parameters_to_context) \
  X(avcodec, avcodec_open2)                 \
  X(avcodec, avcodec_send_packet)           \
  X(avcodec, avcodec_receive_frame)         \
  X(avformat, av_find_input_format)         \
  X(avformat, avformat_open_input)          \
  X(avformat, avformat_close_input)         \
  X(avformat, avformat_find_stream_info)    \
  X(avformat, av_find_best_stream)          \
  X(avformat, av_read_frame)                \
  X(swscale, sws_getCachedContext)          \
  X(swscale, sws_freeContext)               \
  X(swscale, sws_scale)

// Pointers to those calls, typed by FFmpeg's own declarations.
struct FfmpegApi {
#define GLIMO_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
  GLIMO_FFMPEG_FUNCTIONS(GLIMO_FFMPEG_POINTER)
#undef GLIMO_FFMPEG_POINTER
};

// The FFmpeg libraries opened at run time rather than linked: they pull in
// some hundred and fifty shared libraries, which only a video needs.
class FfmpegLibrary {
 public:
  // Versioned sonames ("libavformat.so.59"), matching the headers built against.
  struct Sonames {
    const char* avformat;
    const char* avcodec;
    const char* avutil;
    const char* swscale;
  };
  // The libraries this build was configured with.
  static const Sonames kBuilt;

  // Opens the libraries and resolves every call, or says which one failed.
  static std::variant<FfmpegLibrary, std::string> Open(const Sonames& sonames);

  [[nodiscard]] const FfmpegApi& api() const { return api_; }

 private:
  struct Close {
    void operator()(void* handle) const;
  };
  using Handle = std::unique_ptr<void, Close>;

  FfmpegLibrary() = default;

  // Holds each library open as long as the calls resolved from it.
  std::array<Handle, 4> handles_;
  FfmpegApi api_;
};

// The libraries of this build, opened by the first call and kept for the
// process, so later videos start without loading them again; otherwise why
// they cannot be opened (a later call does not try again).
std::variant<const FfmpegApi*, std::string> LoadFfmpeg();

}  // namespace engine
