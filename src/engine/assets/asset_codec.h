#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/render/texture_2d.h"

namespace engine {

// How a file's bytes become an asset of type T, and T's type name as
// catalogs write it. Decode returns null for bytes that are not a T. A codec
// may bound its files with `static constexpr std::uint64_t kMaxBytes`: a
// larger file is refused before it is read.
template <class T>
struct AssetCodec;

// The codec's kMaxBytes, else no bound.
template <class T>
constexpr std::uint64_t AssetMaxBytes() {
  if constexpr (requires { AssetCodec<T>::kMaxBytes; }) {
    return AssetCodec<T>::kMaxBytes;
  } else {
    return std::numeric_limits<std::uint64_t>::max();
  }
}

template <>
struct AssetCodec<TextAsset> {
  static constexpr std::string_view kType = "TextAsset";
  static std::shared_ptr<TextAsset> Decode(std::string name, std::vector<std::uint8_t> bytes) {
    return TextAsset::Decode(std::move(name), std::move(bytes));
  }
};

template <>
struct AssetCodec<JsonAsset> {
  static constexpr std::string_view kType = "JsonAsset";
  static std::shared_ptr<JsonAsset> Decode(std::string name, std::vector<std::uint8_t> bytes) {
    return JsonAsset::Decode(std::move(name), std::move(bytes));
  }
};

template <>
struct AssetCodec<Texture2D> {
  static constexpr std::string_view kType = "Texture2D";
  static std::shared_ptr<Texture2D> Decode(std::string, std::vector<std::uint8_t> bytes) {
    return Texture2D::Decode(bytes);
  }
};

template <class T>
concept FileAsset = requires {
  AssetCodec<T>::kType;
};

}  // namespace engine
