/*
 * Draws a coin picture and a banner, and packs each source folder into an asset bundle with a
 * manifest holding its hash. Draw computes the pixels by layering colours with Mix, and Png and
 * Jpeg encode them. The encoded coin is both a file of its own and an entry in each bundle.
 * Folders and files are sorted before use, because directory iteration has no fixed order and the
 * hash depends on the bundle's bytes.
 */
#include "bundles/creative_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/object_template.h"
#include "engine/prefs/atomic_file.h"
#include "engine/render/texture_2d.h"

namespace glimo::tools {
namespace {

using engine::AssetBundle;
using engine::Color32;

constexpr Color32 kCoin{250, 204, 21, 255};        // #FACC15
constexpr Color32 kCoinRim{202, 138, 4, 255};      // #CA8A04
constexpr Color32 kHighlight{253, 230, 138, 255};  // #FDE68A
constexpr Color32 kIndigo{30, 27, 75, 255};        // #1E1B4B
constexpr Color32 kViolet{76, 29, 149, 255};       // #4C1D95

// Blends each channel, alpha included, from `under` at 0 to `over` at 1. Amounts outside that
// range are clamped, so callers can pass a signed distance to an edge directly.
Color32 Mix(Color32 under, Color32 over, float amount) {
  const float a = std::clamp(amount, 0.0f, 1.0f);
  auto channel = [a](std::uint8_t u, std::uint8_t o) {
    return static_cast<std::uint8_t>(std::lround(u + (o - u) * a));
  };
  return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b), channel(under.a, over.a)};
}

// A coin centred at (cx, cy): a rim, a face and a soft highlight, edges
// anti-aliased over one texel.
Color32 CoinOver(Color32 under, float x, float y, float cx, float cy, float radius) {
  const float distance = std::hypot(x - cx, y - cy);
  // The amount is the distance inside the edge plus a half: a point exactly on the radius gets
  // 0.5, one half a texel further out gets 0, and one half a texel further in gets 1.
  Color32 out = Mix(under, kCoinRim, radius - distance + 0.5f);
  out = Mix(out, kCoin, radius * 0.8f - distance + 0.5f);
  // Scaling x by 2.5 squeezes the circle into an upright ellipse left of the centre. At radius 64
  // it reaches 28.8 texels up and down but only about 11.5 to each side.
  const float streak = std::hypot((x - (cx - radius * 0.3f)) * 2.5f, y - cy);
  return Mix(out, kHighlight, (radius * 0.45f - streak + 0.5f) * 0.8f);
}

std::shared_ptr<engine::Texture2D> Draw(int width, int height, bool background) {
  auto texture = engine::Texture2D::Create(width, height);
  for (int y = 0; y < height; ++y) {
    // The gradient runs from indigo in row 0 to violet in the last row; `height` must be at least
    // 2, or this divides by zero.
    const Color32 sky = Mix(kIndigo, kViolet, static_cast<float>(y) / static_cast<float>(height - 1));
    for (int x = 0; x < width; ++x) {
      // The transparent background carries the rim's colour, so edge texels change only in alpha.
      // Half coverage gives alpha 128 with the rim's colour intact, where transparent black would
      // leave a dark fringe.
      const Color32 under = background ? sky : Color32{kCoinRim.r, kCoinRim.g, kCoinRim.b, 0};
      // Adding 0.5 samples the centre of the texel. A height of 160 gives a coin of radius 64.
      texture->SetPixel(x, y, CoinOver(under, x + 0.5f, y + 0.5f, width / 2.0f, height / 2.0f, height * 0.4f));
    }
  }
  return texture;
}

std::string Png(const engine::Texture2D& texture) {
  const auto png = texture.EncodeToPNG();
  return {png.begin(), png.end()};
}

std::string Jpeg(const engine::Texture2D& texture) {
  const int width = texture.width();
  const int height = texture.height();
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by the pitch, as SDL may pad a row beyond 4 * width bytes. The RGBA32
    // format fixes the byte order as r, g, b, a on any platform, which the writes below rely on.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const Color32 texel = texture.GetPixel(x, height - 1 - y);  // texture rows run bottom up
      row[4 * x] = texel.r;
      row[4 * x + 1] = texel.g;
      row[4 * x + 2] = texel.b;
      row[4 * x + 3] = 255;
    }
  }
  // The process id keeps tools running at the same time from overwriting each other's temporary
  // file.
  const auto path = std::filesystem::temp_directory_path() / ("glimo_banner_" + std::to_string(::getpid()) + ".jpg");
  if (IMG_SaveJPG(surface.get(), path.string().c_str(), 90) != 0)
    throw std::runtime_error(std::string("JPEG not written: ") + SDL_GetError());
  std::string bytes = engine::ReadWholeFile(path);
  std::filesystem::remove(path);
  return bytes;
}

// Cuts at the first dot, so "card.template.json" gives "card", where path::stem would leave
// "card.template".
std::string Stem(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  return name.substr(0, name.find('.'));
}

std::string PackCreative(const std::filesystem::path& folder, const std::string& coin) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<AssetBundle::Entry> entries;
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    std::string bytes = engine::ReadWholeFile(file);
    if (name.ends_with(".template.json")) {
      // The result is dropped, as the call serves only as a check; it must come before `bytes` is
      // moved into the entry.
      engine::ObjectTemplate::Read(Stem(file), bytes);  // refuses a broken record here, not on the phone
      entries.push_back({Stem(file), AssetBundle::Kind::ObjectTemplate, std::move(bytes)});
    } else if (name.ends_with(".txt")) {
      entries.push_back({Stem(file), AssetBundle::Kind::Text, std::move(bytes)});
    } else if (name.ends_with(".png") || name.ends_with(".jpg")) {
      entries.push_back({Stem(file), AssetBundle::Kind::Picture, std::move(bytes)});
    } else {
      // An unknown extension stops the whole run instead of being left out of the bundle
      // unnoticed. Subfolders, in contrast, are skipped above.
      throw std::runtime_error("not a creative source: " + file.string());
    }
  }
  entries.push_back({"coin", AssetBundle::Kind::Picture, coin});
  return AssetBundle::Pack(entries);
}

}  // namespace

std::vector<CreativeFile> CreativeFiles(const std::filesystem::path& sources) {
  const std::string coins = Png(*Draw(160, 160, false));
  std::vector<CreativeFile> files{{"coins.png", coins}, {"banner.jpg", Jpeg(*Draw(320, 160, true))}};
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(sources))
    if (entry.is_directory()) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) {
    const std::string name = folder.filename().string();
    std::string bundle = PackCreative(folder, coins);
    // The hash must be taken before the bundle is moved into the list on the next line, since it
    // has to describe the bytes that are written.
    const engine::AssetBundleManifest manifest({{name, engine::Hash128::Of(bundle)}});
    files.push_back({name + ".bundle", std::move(bundle)});
    files.push_back({name + ".manifest", manifest.Pack()});
  }
  return files;
}

}  // namespace glimo::tools
