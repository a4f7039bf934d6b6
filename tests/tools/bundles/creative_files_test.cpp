/*
 * Checks the generated creative files from two sides. One test generates them again from the
 * sources and compares them byte for byte with the committed copies; the other opens the generated
 * bundle and manifest and checks that they agree with each other and hold the expected assets.
 */
#include "bundles/creative_files.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/prefs/atomic_file.h"

namespace glimo::tools {
namespace {

// The server's files are committed; a changed source or drawing must be
// written again with glimo_creative_files.
TEST(CreativeFilesTest, CommittedFilesAreWhatTheProgramWrites) {
  const auto files = CreativeFiles(GLIMO_CREATIVE_SOURCES_DIR);
  // Without this an empty result would pass, since the loop would compare nothing.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const auto committed = std::filesystem::path(GLIMO_CREATIVE_FILES_DIR) / file.name;
    ASSERT_TRUE(std::filesystem::exists(committed)) << file.name;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole binary content.
    EXPECT_TRUE(engine::ReadWholeFile(committed) == file.bytes) << file.name << " differs: run glimo_creative_files";
  }
}

TEST(CreativeFilesTest, ManifestNamesItsBundleByContentHash) {
  const auto files = CreativeFiles(GLIMO_CREATIVE_SOURCES_DIR);
  const auto find = [&](const std::string& name) {
    for (const auto& file : files)
      if (file.name == name) return file.bytes;
    return std::string();
  };
  const auto bundle = engine::AssetBundle::Open(find("win_offer.bundle"));
  // The manifest is itself packed as a bundle, so it is opened as one before being read.
  const auto manifest = engine::AssetBundleManifest::Read(*engine::AssetBundle::Open(find("win_offer.manifest")));
  EXPECT_EQ(manifest.GetAllAssetBundles(), std::vector<std::string>{"win_offer"});
  // The hash covers the whole bundle file, so a manifest written for other bundle bytes fails
  // here.
  EXPECT_EQ(manifest.GetAssetBundleHash("win_offer"), engine::Hash128::Of(find("win_offer.bundle")));
  EXPECT_NE(bundle->LoadTemplate("win_offer"), nullptr);
  EXPECT_EQ(bundle->LoadText("body"), "Well played! Take a bag of coins.");
  EXPECT_NE(bundle->LoadTexture("coin"), nullptr);
}

}  // namespace
}  // namespace glimo::tools
