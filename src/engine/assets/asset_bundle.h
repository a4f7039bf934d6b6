#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/render/texture_2d.h"

namespace engine {

// A downloadable archive of named objects. The file, all numbers little
// endian:
//
//   "GLMOBNDL"            8 bytes
//   version               u32, 1
//   entry count           u32, at most kMaxEntries
//   per entry             u8 kind, u8 0, u16 name length (1..255), u32 size,
//                         then the name's bytes (unique within the bundle)
//   the entries' bytes    back to back in entry order; the file ends with
//                         the last one
//
// Kinds: 1 text (UTF-8), 2 picture (PNG or JPEG), 3 object template (a JSON
// record, see ObjectTemplate). A manifest bundle holds one text entry named
// kManifestEntry (AssetBundleManifest).
class AssetBundle {
 public:
  enum class Kind : std::uint8_t { Text = 1, Picture = 2, ObjectTemplate = 3 };
  struct Entry {
    std::string name;
    Kind kind = Kind::Text;
    std::string bytes;
  };

  static constexpr std::uint32_t kMaxEntries = 4096;
  // Bundles larger than this are refused, downloads stop there.
  static constexpr std::uint64_t kMaxBytes = std::uint64_t{32} << 20;
  // Pictures declaring more on a side are refused before decoding: a small
  // file can claim a picture of gigabytes.
  static constexpr int kMaxPictureSide = 4096;

  // Reads the table of `bytes`; throws AssetBundleFormatError when they are
  // not a whole, well-formed bundle.
  static std::shared_ptr<const AssetBundle> Open(std::string bytes);
  // The file of `entries`, in their order; throws std::invalid_argument for
  // entries Open would refuse.
  static std::string Pack(const std::vector<Entry>& entries);

  [[nodiscard]] std::vector<std::string> Names() const;
  [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // The entry's bytes when it exists and is of that kind.
  [[nodiscard]] std::optional<std::string_view> Bytes(std::string_view name, Kind kind) const;

  [[nodiscard]] std::optional<std::string> LoadText(std::string_view name) const;
  // A new texture; null when there is no such picture, it is over
  // kMaxPictureSide on a side or it does not decode.
  [[nodiscard]] std::shared_ptr<Texture2D> LoadTexture(std::string_view name) const;
  // Null when there is no such template; throws std::invalid_argument when
  // its record cannot be read.
  [[nodiscard]] std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view name) const;
  // Whether PNG or JPEG bytes declare a size within kMaxPictureSide.
  [[nodiscard]] static bool FitsPictureBound(std::span<const std::uint8_t> picture);

 private:
  struct Slot {
    std::string name;
    Kind kind;
    std::size_t offset;
    std::size_t size;
  };
  AssetBundle(std::string bytes, std::vector<Slot> slots) : bytes_(std::move(bytes)), slots_(std::move(slots)) {}
  [[nodiscard]] const Slot* Find(std::string_view name) const;

  std::string bytes_;
  std::vector<Slot> slots_;
};

class AssetBundleFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
