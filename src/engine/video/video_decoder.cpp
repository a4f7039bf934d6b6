/*
 * Opens an H.264 MP4 through the function table from LoadFfmpeg, steps through its pictures and
 * paints the latest one into a texture. Open does all checks and setup before it builds a
 * VideoDecoder, so an existing one has an opened codec context, a positive size and a positive
 * rate. DecodeNext leaves its picture in the one AVFrame that CopyFrameTo reads, and the next
 * DecodeNext overwrites it. Scaling happens only in CopyFrameTo, so a caller can skip pictures at
 * the cost of decoding alone.
 */
#include "engine/video/video_decoder.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>

#include "engine/render/texture_2d.h"
#include "engine/video/ffmpeg_library.h"

namespace engine {
namespace {

// The result of av_strerror can be ignored: for a code it does not know it still writes a generic
// text.
std::string ErrorText(const FfmpegApi& av, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av.av_strerror(code, text, sizeof text);
  return text;
}

// Each deleter calls the library the object came from.
struct FormatClose {
  const FfmpegApi* av;
  // FFmpeg nulls the pointer it is given the address of; here that is only the parameter, which is
  // enough because unique_ptr drops its own copy.
  void operator()(AVFormatContext* format) const { av->avformat_close_input(&format); }
};
struct CodecFree {
  const FfmpegApi* av;
  void operator()(AVCodecContext* codec) const { av->avcodec_free_context(&codec); }
};
struct FrameFree {
  const FfmpegApi* av;
  void operator()(AVFrame* frame) const { av->av_frame_free(&frame); }
};
struct PacketFree {
  const FfmpegApi* av;
  void operator()(AVPacket* packet) const { av->av_packet_free(&packet); }
};
struct ScaleFree {
  const FfmpegApi* av;
  // Unlike the other free calls, this one takes the pointer itself, not its address.
  void operator()(SwsContext* scale) const { av->sws_freeContext(scale); }
};

// The game's videos are MP4 files of H.264 pictures, read from a local file.
// Downloaded bytes reach only those parsers: nothing else is probed, opened
// or decoded.
constexpr const char* kContainer = "mp4";
// FFmpeg has a single demuxer for this family, and this whole list is its name; looking up "mp4"
// finds the same one.
constexpr const char* kContainerDemuxers = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr const char* kProtocols = "file";
constexpr AVCodecID kPictures = AV_CODEC_ID_H264;
// swscale's vector code may write a little past the last pixel of a row.
constexpr std::size_t kScalePadding = 64;

// Owns an option list. avformat_open_input frees the list it gets and puts back the options it did
// not use, so the destructor frees whatever `entries` points to by then. Copies are banned because
// two owners would free the same list.
struct Dictionary {
  const FfmpegApi& av;
  AVDictionary* entries = nullptr;
  Dictionary(const FfmpegApi& api, std::initializer_list<std::pair<const char*, const char*>> values) : av(api) {
    for (const auto& [key, value] : values) av.av_dict_set(&entries, key, value, 0);
  }
  ~Dictionary() { av.av_dict_free(&entries); }
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;
};

// The first usable rate as a double: 30000/1001 gives about 29.97. An average of 0/0 fails the
// test and falls through to r_frame_rate; 0 means neither is usable, which Open refuses.
double RateOf(const AVStream& stream) {
  for (const AVRational rate : {stream.avg_frame_rate, stream.r_frame_rate})
    if (rate.num > 0 && rate.den > 0) return av_q2d(rate);
  return 0;
}

}  // namespace

// The FFmpeg objects of one open file. Members are destroyed in reverse order, so the codec
// context goes before the format it was set up from.
struct VideoDecoder::Codec {
  // The frame and packet are allocated here and may be null; Open checks them together with the
  // context.
  explicit Codec(const FfmpegApi& api)
      : av(api),
        format(nullptr, {&api}),
        context(nullptr, {&api}),
        frame(api.av_frame_alloc(), {&api}),
        packet(api.av_packet_alloc(), {&api}),
        scale(nullptr, {&api}) {}

  const FfmpegApi& av;
  std::unique_ptr<AVFormatContext, FormatClose> format;
  std::unique_ptr<AVCodecContext, CodecFree> context;
  std::unique_ptr<AVFrame, FrameFree> frame;
  std::unique_ptr<AVPacket, PacketFree> packet;
  std::unique_ptr<SwsContext, ScaleFree> scale;
  int stream = -1;
};

std::variant<std::unique_ptr<VideoDecoder>, std::string> VideoDecoder::Open(const std::string& path) {
  const auto loaded = LoadFfmpeg();
  if (const auto* error = std::get_if<std::string>(&loaded)) return "cannot play " + path + ": " + *error;
  const FfmpegApi& av = *std::get<const FfmpegApi*>(loaded);
  // Failures come back as results; FFmpeg's own lines would only repeat them.
  av.av_log_set_level(AV_LOG_QUIET);
  auto codec = std::make_unique<Codec>(av);
  AVFormatContext* format = nullptr;
  Dictionary options{av, {{"format_whitelist", kContainerDemuxers}, {"protocol_whitelist", kProtocols}}};
  if (const int code =
          av.avformat_open_input(&format, path.c_str(), av.av_find_input_format(kContainer), &options.entries);
      code < 0)
    return "cannot open " + path + ": " + ErrorText(av, code);
  // Ownership moves only after success: a failed avformat_open_input has already freed the
  // context.
  codec->format.reset(format);
  if (const int code = av.avformat_find_stream_info(format, nullptr); code < 0)
    return "cannot read the streams of " + path + ": " + ErrorText(av, code);
  const AVCodec* decoder = nullptr;
  // The two -1 values ask for no particular stream and no related one; the call also picks the
  // decoder that the next checks look at.
  codec->stream = av.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (codec->stream < 0 || decoder == nullptr) return "no video stream in " + path;
  if (decoder->id != kPictures) return "the video of " + path + " is not H.264";
  const AVStream& stream = *format->streams[codec->stream];
  const double rate = RateOf(stream);
  if (rate <= 0) return "no frame rate in " + path;
  codec->context.reset(av.avcodec_alloc_context3(decoder));
  if (!codec->context || !codec->frame || !codec->packet) return std::string("out of memory");
  // Carries the size and the codec's setup data from the container into the context, so it must
  // come before avcodec_open2.
  if (const int code = av.avcodec_parameters_to_context(codec->context.get(), stream.codecpar); code < 0)
    return "cannot set up the decoder of " + path + ": " + ErrorText(av, code);
  // Everything runs on the main thread's frame loop.
  codec->context->thread_count = 1;
  if (const int code = av.avcodec_open2(codec->context.get(), decoder, nullptr); code < 0)
    return "cannot open the decoder of " + path + ": " + ErrorText(av, code);
  if (codec->context->width <= 0 || codec->context->height <= 0) return "no picture size in " + path;
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(codec), rate));
}

VideoDecoder::VideoDecoder(std::unique_ptr<Codec> codec, double frameRate)
    : codec_(std::move(codec)), frame_rate_(frameRate) {}

// Defined here because Codec is complete only in this file, and unique_ptr needs that to delete
// it.
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const { return codec_->context->width; }
int VideoDecoder::height() const { return codec_->context->height; }

VideoDecoder::Step VideoDecoder::Fail(int code) {
  error_ = "cannot decode the video: " + ErrorText(codec_->av, code);
  return Step::Error;
}

// Asks the decoder for a picture first and feeds it a packet only when it wants more. One call may
// therefore read several packets, as H.264 can hold pictures back to reorder them, or none when a
// picture is already waiting.
VideoDecoder::Step VideoDecoder::DecodeNext() {
  const FfmpegApi& av = codec_->av;
  AVCodecContext* context = codec_->context.get();
  for (;;) {
    const int received = av.avcodec_receive_frame(context, codec_->frame.get());
    if (received == 0) return Step::Frame;
    if (received == AVERROR_EOF) return Step::End;
    if (received != AVERROR(EAGAIN)) return Fail(received);
    if (flushing_) return Step::End;
    const int read = av.av_read_frame(codec_->format.get(), codec_->packet.get());
    if (read == AVERROR_EOF) {
      // The decoder gives the frames it still holds.
      flushing_ = true;
      // A null packet starts draining. AVERROR_EOF here means draining had already begun, which is
      // no failure.
      if (const int sent = av.avcodec_send_packet(context, nullptr); sent < 0 && sent != AVERROR_EOF) return Fail(sent);
      continue;
    }
    if (read < 0) return Fail(read);
    // Packets of other streams, such as sound, count as sent and are dropped.
    const bool ours = codec_->packet->stream_index == codec_->stream;
    const int sent = ours ? av.avcodec_send_packet(context, codec_->packet.get()) : 0;
    // Released on every path, before the result is checked; the decoder keeps its own reference to
    // data it still needs.
    av.av_packet_unref(codec_->packet.get());
    if (sent < 0) return Fail(sent);
  }
}

void VideoDecoder::CopyFrameTo(Texture2D& texture) {
  const FfmpegApi& av = codec_->av;
  const AVFrame& frame = *codec_->frame;
  if (frame.width <= 0 || frame.height <= 0 || texture.width() <= 0 || texture.height() <= 0) return;
  // The smaller ratio makes both sides fit: 1920x1080 into 1024x1024 gives min(0.533, 0.948), so
  // 1024x576.
  const double fit = std::min(double(texture.width()) / frame.width, double(texture.height()) / frame.height);
  // Rounding could give 0 for a very thin picture, or the frame could land past the edge; the
  // clamp keeps each side between 1 and the texture's.
  const int width = std::clamp(static_cast<int>(std::lround(frame.width * fit)), 1, texture.width());
  const int height = std::clamp(static_cast<int>(std::lround(frame.height * fit)), 1, texture.height());
  // sws_getCachedContext returns the old context if the parameters match, else frees it and makes
  // a new one. It must be released first, or reset would free it a second time.
  codec_->scale.reset(av.sws_getCachedContext(codec_->scale.release(), frame.width, frame.height,
                                              static_cast<AVPixelFormat>(frame.format), width, height, AV_PIX_FMT_RGBA,
                                              SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));
  if (!codec_->scale) return;
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  // The first row written ends exactly at `pixels`, so writing past it lands in the padding. The
  // size stays the same from frame to frame unless the fitted size changes.
  scaled_.resize(pixels + kScalePadding);
  // The texture's row 0 is the bottom one: write the picture upwards.
  std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(scaled_.data() + pixels - width), nullptr, nullptr,
                                   nullptr};
  // The negative stride steps back one row at a time: for a 4x3 picture the rows start at pixels
  // 8, 4 and 0.
  const int strides[4] = {-width * static_cast<int>(sizeof(Color32)), 0, 0, 0};
  av.sws_scale(codec_->scale.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
  // Centres the picture: 1024x576 in 1024x1024 starts at (0, 224). When the spare space is odd,
  // the extra texel falls on the far side. The padding is left out of the span.
  texture.SetPixels32((texture.width() - width) / 2, (texture.height() - height) / 2, width, height,
                      std::span<const Color32>(scaled_).first(pixels));
  texture.Apply();
}

}  // namespace engine
