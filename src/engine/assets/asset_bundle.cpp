/*
 * Reads and writes the bundle format. Open checks the header, walks the table for kinds, names and
 * sizes, then makes a second pass that turns the sizes into offsets within the byte string the
 * bundle keeps. The loaders all go through Bytes, which matches both name and kind, and decode or
 * copy from the view it returns. Pack writes the same layout, the whole table before the first
 * payload byte, and refuses bad input with std::invalid_argument where Open throws
 * AssetBundleFormatError.
 */
#include "engine/assets/asset_bundle.h"

#include <algorithm>
#include <set>

#include "engine/render/image_size.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "GLMOBNDL";
constexpr std::uint32_t kVersion = 1;
// Magic, version and entry count: 8 + 4 + 4 = 16 bytes.
constexpr std::size_t kHeaderBytes = kMagic.size() + 8;
// Kind, zero byte, name length and size: 1 + 1 + 2 + 4 bytes, before the name itself.
constexpr std::size_t kEntryHeaderBytes = 8;
constexpr std::size_t kMaxNameBytes = 255;

// Reads little-endian numbers, never past the end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  // Lowest byte first: the bytes 01 02 read with width 2 give 1 + 2 * 256 = 513. The cast to
  // unsigned char keeps bytes from 0x80 up from being sign-extended over the higher ones.
  std::uint64_t Number(std::size_t width) {
    Need(width);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
      value |= std::uint64_t{static_cast<unsigned char>(bytes_[at_ + i])} << (8 * i);
    at_ += width;
    return value;
  }
  // Returns a view into the input, not a copy, so it lasts only as long as those bytes stay in
  // place.
  std::string_view Take(std::size_t count) {
    Need(count);
    const std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
  }
  [[nodiscard]] std::size_t at() const { return at_; }

 private:
  void Need(std::size_t count) const {
    // Compares with what is left instead of adding to at_, so a huge count cannot wrap round. at_
    // stays within the size because each advance follows this check.
    if (count > bytes_.size() - at_) throw AssetBundleFormatError("asset bundle: table runs past the end of the file");
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Bytes above `width` are dropped silently, so callers must check the range first.
void PutNumber(std::string& out, std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Guards the cast to Kind in Open; a new enumerator must be admitted here too, or bundles using it
// are refused.
bool KnownKind(std::uint64_t kind) { return kind >= 1 && kind <= 3; }

}  // namespace

std::shared_ptr<const AssetBundle> AssetBundle::Open(std::string bytes) {
  if (bytes.size() > kMaxBytes) throw AssetBundleFormatError("asset bundle: larger than the limit");
  Reader reader(bytes);
  if (reader.Take(kMagic.size()) != kMagic) throw AssetBundleFormatError("asset bundle: not a bundle file");
  if (reader.Number(4) != kVersion) throw AssetBundleFormatError("asset bundle: unknown version");
  const std::uint64_t count = reader.Number(4);
  if (count > kMaxEntries) throw AssetBundleFormatError("asset bundle: too many entries");
  // Each entry's table part takes at least 9 bytes: a count the file cannot
  // hold is refused before anything is reserved for it.
  if (count * (kEntryHeaderBytes + 1) > bytes.size() - kHeaderBytes)
    throw AssetBundleFormatError("asset bundle: table runs past the end of the file");

  std::vector<Slot> slots;
  slots.reserve(count);
  std::set<std::string_view> names;
  // 64 bits wide, since 4096 entries of up to 4 GiB each would overflow a 32-bit sum.
  std::uint64_t payload = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t kind = reader.Number(1);
    const std::uint64_t reserved = reader.Number(1);
    const std::uint64_t nameBytes = reader.Number(2);
    const std::uint64_t size = reader.Number(4);
    const std::string_view name = reader.Take(nameBytes);
    if (!KnownKind(kind) || reserved != 0) throw AssetBundleFormatError("asset bundle: unknown entry kind");
    if (name.empty()) throw AssetBundleFormatError("asset bundle: entry without a name");
    if (name.size() > kMaxNameBytes) throw AssetBundleFormatError("asset bundle: entry name longer than 255 bytes");
    // The name is copied because `bytes` is moved into the bundle at the end, which may invalidate
    // views of it.
    slots.push_back({std::string(name), static_cast<Kind>(kind), 0, static_cast<std::size_t>(size)});
    payload += size;
  }
  // Equality refuses both missing and trailing bytes. It also proves that each offset and size set
  // below lies inside the file, which Bytes relies on.
  if (payload != bytes.size() - reader.at())
    throw AssetBundleFormatError("asset bundle: entry sizes do not match the file");
  // With entries "a" of 5 bytes and "b" of 3, the table ends at 16 + 9 + 9 = 34, so the offsets
  // are 34 and 39 and the file ends at 42.
  std::size_t offset = reader.at();
  for (Slot& slot : slots) {
    // The set holds views of the slots' own names, which stay put because `slots` no longer grows.
    if (!names.insert(slot.name).second) throw AssetBundleFormatError("asset bundle: duplicate entry " + slot.name);
    slot.offset = offset;
    offset += slot.size;
  }
  return std::shared_ptr<const AssetBundle>(new AssetBundle(std::move(bytes), std::move(slots)));
}

std::string AssetBundle::Pack(const std::vector<Entry>& entries) {
  if (entries.size() > kMaxEntries) throw std::invalid_argument("asset bundle: too many entries");
  std::set<std::string_view> names;
  std::string out(kMagic);
  PutNumber(out, kVersion, 4);
  PutNumber(out, entries.size(), 4);
  for (const Entry& entry : entries) {
    if (entry.name.empty() || entry.name.size() > kMaxNameBytes || !names.insert(entry.name).second)
      throw std::invalid_argument("asset bundle: bad or repeated entry name \"" + entry.name + "\"");
    // Checked before the size is written, so that it fits the 4-byte field.
    if (entry.bytes.size() > kMaxBytes) throw std::invalid_argument("asset bundle: entry too large: " + entry.name);
    PutNumber(out, static_cast<std::uint8_t>(entry.kind), 1);
    PutNumber(out, 0, 1);
    PutNumber(out, entry.name.size(), 2);
    PutNumber(out, entry.bytes.size(), 4);
    out += entry.name;
  }
  for (const Entry& entry : entries) out += entry.bytes;
  // Names and headers count towards the limit too, so the total is checked once everything is in
  // place.
  if (out.size() > kMaxBytes) throw std::invalid_argument("asset bundle: larger than the limit");
  return out;
}

std::vector<std::string> AssetBundle::Names() const {
  std::vector<std::string> names;
  names.reserve(slots_.size());
  for (const Slot& slot : slots_) names.push_back(slot.name);
  return names;
}

// A linear search; the pointer leads into slots_ and is valid while the bundle lives.
const AssetBundle::Slot* AssetBundle::Find(std::string_view name) const {
  const auto found = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& slot) { return slot.name == name; });
  return found == slots_.end() ? nullptr : &*found;
}

// A picture whose size cannot be read does not fit. A side of 4096 passes, 4097 does not.
bool AssetBundle::FitsPictureBound(std::span<const std::uint8_t> picture) {
  const auto size = ReadImageSize(picture);
  return size && size->width <= kMaxPictureSide && size->height <= kMaxPictureSide;
}

// A wrong kind looks the same as a missing name. The view points into the bundle, so the caller
// must keep the bundle alive while using it.
std::optional<std::string_view> AssetBundle::Bytes(std::string_view name, Kind kind) const {
  const Slot* slot = Find(name);
  if (!slot || slot->kind != kind) return std::nullopt;
  return std::string_view(bytes_).substr(slot->offset, slot->size);
}

std::optional<std::string> AssetBundle::LoadText(std::string_view name) const {
  const auto bytes = Bytes(name, Kind::Text);
  if (!bytes) return std::nullopt;
  // Copied, so the text may outlive the bundle.
  return std::string(*bytes);
}

std::shared_ptr<Texture2D> AssetBundle::LoadTexture(std::string_view name) const {
  const auto bytes = Bytes(name, Kind::Picture);
  if (!bytes) return nullptr;
  const std::span picture(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  // Tested on the declared size, before the decoder allocates pixels for it.
  if (!FitsPictureBound(picture)) return nullptr;
  return Texture2D::Decode(picture);
}

std::shared_ptr<const ObjectTemplate> AssetBundle::LoadTemplate(std::string_view name) const {
  const auto bytes = Bytes(name, Kind::ObjectTemplate);
  if (!bytes) return nullptr;
  return ObjectTemplate::Read(std::string(name), *bytes);
}

}  // namespace engine
