#include "engine/video/ffmpeg_library.h"

#include <dlfcn.h>

#include <utility>

namespace engine {

const FfmpegLibrary::Sonames FfmpegLibrary::kBuilt{GLIMO_AVFORMAT_SONAME, GLIMO_AVCODEC_SONAME, GLIMO_AVUTIL_SONAME,
                                                   GLIMO_SWSCALE_SONAME};

void FfmpegLibrary::Close::operator()(void* handle) const { dlclose(handle); }

std::variant<FfmpegLibrary, std::string> FfmpegLibrary::Open(const Sonames& sonames) {
  enum Index { avformat, avcodec, avutil, swscale };
  const std::array<const char*, 4> names{sonames.avformat, sonames.avcodec, sonames.avutil, sonames.swscale};
  FfmpegLibrary library;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Kept mapped once opened: libraries FFmpeg pulls in hold allocations in
    // their globals and are not all safe to unload.
    library.handles_[i].reset(dlopen(names[i], RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!library.handles_[i]) return std::string("cannot load FFmpeg: ") + dlerror();
  }
  // A library of another version may lack a call: say which.
#define GLIMO_FFMPEG_RESOLVE(library_index, name)                                                               \
  library.api_.name = reinterpret_cast<decltype(&::name)>(dlsym(library.handles_[library_index].get(), #name)); \
  if (library.api_.name == nullptr) return std::string(names[library_index]) + " has no " #name;
  GLIMO_FFMPEG_FUNCTIONS(GLIMO_FFMPEG_RESOLVE)
#undef GLIMO_FFMPEG_RESOLVE
  return library;
}

std::variant<const FfmpegApi*, std::string> LoadFfmpeg() {
  static const std::variant<FfmpegLibrary, std::string> loaded = FfmpegLibrary::Open(FfmpegLibrary::kBuilt);
  if (const auto* library = std::get_if<FfmpegLibrary>(&loaded)) return &library->api();
  return std::get<std::string>(loaded);
}

}  // namespace engine
