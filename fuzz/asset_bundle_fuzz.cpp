// Downloaded and cached bundles are outside input: any bytes either open as
// a bundle or are refused, never crash or read past the file, and an opened
// bundle's manifest, texts and templates read or are refused the same way.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<const engine::AssetBundle> bundle;
  try {
    bundle = engine::AssetBundle::Open(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const engine::AssetBundleFormatError&) {
    return 0;
  }
  try {
    const auto manifest = engine::AssetBundleManifest::Read(*bundle);
    for (const auto& name : manifest.GetAllAssetBundles())
      if (!manifest.GetAssetBundleHash(name)) std::abort();
  } catch (const engine::AssetBundleFormatError&) {
  }
  for (const auto& name : bundle->Names()) {
    if (!bundle->Contains(name)) std::abort();
    (void)bundle->LoadText(name);
    try {
      (void)bundle->LoadTemplate(name);
    } catch (const std::invalid_argument&) {
    }
  }
  return 0;
}
